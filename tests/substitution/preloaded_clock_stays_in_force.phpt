--TEST--
A clock preloaded ahead of the C library (libfaketime) stays in force with the module loaded, on lazily bound engines too: with nothing mocked every reader answers as the host alone does, and the mock clock's real time is the preloaded one
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['faketime' => true]); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';

$readers = <<<'PHP'
<?php
date_default_timezone_set('UTC');
$answers = [
    'date()' => date('Y-m-d H:i:s'),
    'time()' => date('Y-m-d H:i:s', time()),
    'microtime(true)' => date('Y-m-d H:i:s', (int) microtime(true)),
    'microtime()' => date('Y-m-d H:i:s', (int) explode(' ', microtime())[1]),
    'gettimeofday()' => date('Y-m-d H:i:s', gettimeofday()['sec']),
    'new DateTime()' => (new DateTime())->format('Y-m-d H:i:s'),
    'date_create_immutable()' => date_create_immutable()->format('Y-m-d H:i:s'),
    'strtotime(now)' => date('Y-m-d H:i:s', strtotime('now')),
    'getdate()' => date('Y-m-d H:i:s', getdate()[0]),
];
if (extension_loaded('warpkit')) {
    // The mock clock measures from the same real time: travel keeps the preloaded clock's pace
    // (frozen here), and returning comes back to it.
    warpkit_travel(86400);
    $answers['travelled'] = date('Y-m-d H:i:s', time());
    warpkit_return();
    $answers['returned'] = date('Y-m-d H:i:s');
}
foreach ($answers as $reader => $answer) {
    echo "$reader $answer\n";
}
PHP;
$file = tempnam(sys_get_temp_dir(), 'warpkit-preloaded-') . '.php';
file_put_contents($file, $readers);
$library = glob('/usr/lib/*/faketime/libfaketime.so.1')[0];
$env = ['TZ' => 'UTC', 'LD_PRELOAD' => $library, 'FAKETIME' => '2012-03-04 05:06:07',
        'FAKETIME_DONT_FAKE_MONOTONIC' => '1', 'DONT_FAKE_MONOTONIC' => '1'];

$run = function (bool $module) use ($file, $env) {
    $cmd = [PHP_BINARY, '-n'];
    foreach (warpkit_engine_ini($module) as $setting) {
        array_push($cmd, '-d', $setting);
    }
    $cmd[] = $file;
    $child = proc_open($cmd, [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, $env + getenv());
    $pid = proc_get_status($child)['pid'];
    $out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    proc_close($child);
    // libfaketime leaves a shared memory segment named after the process behind when a PHP 8 exits.
    foreach (["/dev/shm/faketime_shm_$pid", "/dev/shm/sem.faketime_sem_$pid"] as $left) {
        if (file_exists($left)) {
            unlink($left);
        }
    }
    return $out;
};
$alone = $run(false);
$with = $run(true);
echo $alone !== '' && $alone === substr($with, 0, strlen($alone)) ? "with the module as alone:\n" : "DIFFERENT: alone\n$alone\nwith the module:\n", $with;
unlink($file);
?>
--EXPECT--
with the module as alone:
date() 2012-03-04 05:06:07
time() 2012-03-04 05:06:07
microtime(true) 2012-03-04 05:06:07
microtime() 2012-03-04 05:06:07
gettimeofday() 2012-03-04 05:06:07
new DateTime() 2012-03-04 05:06:07
date_create_immutable() 2012-03-04 05:06:07
strtotime(now) 2012-03-04 05:06:07
getdate() 2012-03-04 05:06:07
travelled 1970-01-02 00:00:00
returned 2012-03-04 05:06:07
