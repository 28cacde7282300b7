<?php
// A long-running CLI follower of the shared clock, for scripts/shared-clock-tests.sh: it never
// restarts, and writes what it reads as one JSON line per sample (tests/servers/shared/readings.inc)
// about every millisecond, until the file STOP appears.
//
//   php [settings] worker.php loop LOG STOP
//   php [settings] worker.php parent LOG STOP CHILD-INI
//       the same loop, and beside it a proc_open() child, `php -c CHILD-INI worker.php loop
//       LOG.child STOP`: the child gets no setting from its parent, only what its own ini says
//       (the test names the shared clock there through an environment variable, ${VAR})

require __DIR__ . '/readings.inc';

[, $what, $log, $stop] = $argv + [null, null, null, null];
if (!in_array($what, ['loop', 'parent'], true) || $log === null || $stop === null) {
    fwrite(STDERR, "usage: worker.php loop|parent LOG STOP [CHILD-INI]\n");
    exit(2);
}
date_default_timezone_set('UTC');

$child = null;
if ($what === 'parent') {
    // An empty PHP_INI_SCAN_DIR keeps the distribution's conf.d out: the child's ini is all it has.
    $env = getenv();
    $env['PHP_INI_SCAN_DIR'] = '';
    $child = proc_open([PHP_BINARY, '-c', $argv[4], __FILE__, 'loop', "$log.child", $stop],
        [0 => ['file', '/dev/null', 'r'], 1 => STDOUT, 2 => STDERR], $pipes, null, $env);
    if (!is_resource($child)) {
        fwrite(STDERR, "worker.php: proc_open() failed\n");
        exit(1);
    }
}

$out = fopen($log, 'w');
$meta = ['pid' => getmypid(), 'shared_clock' => ini_get('warpkit.shared_clock'), 'loaded' => extension_loaded('warpkit')];
fwrite($out, json_encode(['meta' => $meta]) . "\n");
while (!file_exists($stop)) {
    fwrite($out, json_encode(readings()) . "\n");
    fflush($out);
    usleep(1000);
}
fclose($out);
exit($child === null ? 0 : proc_close($child));
