--TEST--
gmmktime() with its fields in range, past their range, two-digit years and arguments the host converts, frozen and travelling, answers at each mocked second what the host alone answers under libfaketime frozen at that second
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['faketime' => true]);
?>
--INI--
date.timezone=America/New_York
error_reporting=-1
--FILE--
<?php
// The oracle, as unixtojd_differential.phpt runs it: the host alone as a child under libfaketime
// stopped at the second by FAKETIME_FOLLOW_FILE. Each call's outcome is its value and the messages
// it raised, or what it threw.
$library = getenv('WARPKIT_FAKETIME') ?: glob('/usr/lib/*/faketime/libfaketime.so.1')[0];
$shm = is_dir('/dev/shm') && is_writable('/dev/shm') ? '/dev/shm' : sys_get_temp_dir();
$stamp = tempnam($shm, 'warpkit-gm-');
register_shutdown_function(function () use ($stamp) { @unlink($stamp); });
$calls = <<<'PHP'
$calls = [
    [12], [0], [23, 59, 59], [12, 30], [12, 30, 15, 2], [12, 30, 15, 2, 29],
    [12, 30, 15, 2, 29, 2024], [0, 0, 0, 2, 29, 2023], [0, 0, 0, 2, 29, 1900], [0, 0, 0, 2, 29, 2000],
    [0, 0, 0, 4, 31, 2023], [0, 0, 0, 2], [0, 0, 0, 3, 31],
    // Past their range: carried into the next field.
    [24], [25], [-1], [0, 60], [0, -1], [0, 0, 60], [0, 0, -1], [0, 0, 0, 13], [0, 0, 0, 0],
    [0, 0, 0, 1, 0], [0, 0, 0, 1, 32], [1000000], [0, 0, 0, 1, 1, -1],
    // Years as mktime() reads them.
    [0, 0, 0, 1, 1, 0], [0, 0, 0, 1, 1, 69], [0, 0, 0, 1, 1, 70], [0, 0, 0, 1, 1, 99],
    [0, 0, 0, 1, 1, 100], [0, 0, 0, 1, 1, 101], [0, 0, 0, 1, 1, 1], [23, 59, 59, 12, 31, 9999],
    [0, 0, 0, 1, 1, 10000], [23, 59, 59, 12, 31, 1969],
    // What the host converts, deprecates or refuses.
    ['12'], [12.0], [12.5], ['x'], [true], [null], [12, null], [12, 0, 0, 1, 1, 2000, 7],
];
if (PHP_VERSION_ID >= 80000) {
    $calls[] = ['hour' => 12, 'year' => 2020];
    $calls[] = ['hour' => 12, 'day' => 31];
}
$out = [];
foreach ($calls as $args) {
    $messages = [];
    set_error_handler(function ($no, $text) use (&$messages) { $messages[] = "$no $text"; return true; });
    try {
        $value = var_export(call_user_func_array('gmmktime', $args), true);
    } catch (Throwable $e) {
        $value = get_class($e) . ': ' . $e->getMessage();
    }
    restore_error_handler();
    $out[] = $value . ($messages ? ' [' . implode('; ', $messages) . ']' : '');
}
PHP;
$code = $calls . ' echo time(), "\n", serialize($out);';
$instants = [
    0, -1, 1330837567,
    951782399, 951868800,        // 2000-02-28 23:59:59, 2000-03-01
    1675209599, 1709251199,      // 2023-01-31 and 2024-02-29 at 23:59:59
    2147483648,                  // the second after 2038-01-19 03:14:07
    253402300799, 253402300800,  // the last second of 9999, the first of 10000
    -62135596800, -62135596801,  // 0001-01-01 00:00:00 and the second before
];
$ours = function () use ($calls) {
    eval($calls);
    return $out;
};
$failures = 0;
foreach ($instants as $second) {
    touch($stamp, $second);
    clearstatcache();
    $env = ['LD_PRELOAD' => $library, 'FAKETIME' => '% x0', 'FAKETIME_FOLLOW_FILE' => $stamp,
        'FAKETIME_DONT_FAKE_MONOTONIC' => '1'];
    $command = [PHP_BINARY, '-n', '-d', 'date.timezone=America/New_York', '-d', 'error_reporting=-1',
        '-r', $code];
    $child = proc_open($command, [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, $env + getenv());
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    $pid = proc_get_status($child)['pid'];
    proc_close($child);
    foreach (["/dev/shm/faketime_shm_$pid", "/dev/shm/sem.faketime_sem_$pid"] as $left) {
        @unlink($left);
    }
    $lines = explode("\n", $out, 2);
    $host = @unserialize($lines[1] ?? "");
    if ((int)$lines[0] !== $second || !is_array($host)) {
        echo "$second: the oracle answered '", trim($out . ' ' . $err), "'\n";
        $failures++;
        continue;
    }
    warpkit_freeze($second);
    $frozen = $ours();
    // Travelling at x10 and at x2.5 from the second, read at once: the same second while under
    // 100 ms (400 ms).
    $travelling = [];
    foreach ([10, 2.5] as $speed) {
        warpkit_travel($second);
        warpkit_speed($speed);
        $travelling["x$speed"] = [$ours(), time()];
    }
    warpkit_return();
    foreach ($host as $n => $theirs) {
        if ($frozen[$n] !== $theirs) {
            echo "$second, call $n: frozen $frozen[$n], host $theirs\n";
            $failures++;
        }
        foreach ($travelling as $speed => [$answers, $at]) {
            if ($at === $second && $answers[$n] !== $theirs) {
                echo "$second, call $n: travelling $speed {$answers[$n]}, host $theirs\n";
                $failures++;
            }
        }
    }
}
echo "$failures differences\n";
?>
--EXPECT--
0 differences
