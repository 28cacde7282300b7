--TEST--
At each instant, date texts, formats, zones and errors answer under warpkit exactly as the host alone does under libfaketime
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['faketime' => true]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
// The oracle: the host alone (PHP_BINARY -n, without warpkit), run as a child process with
// libfaketime frozen at the instant and the same settings, answers the corpus of the .inc; this
// process answers it with warpkit frozen at the same instant. Only differences are printed.
//
// How libfaketime is frozen at an instant (both found by trying FAKETIME forms on this host):
// - An absolute FAKETIME 'YYYY-MM-DD hh:mm:ss[.ffffff]' stops its clock there, microseconds
//   included (it reads the fraction after the seconds), taken in the zone TZ names: both sides run
//   with TZ=UTC (PHP's own dates ignore TZ; libc's localtime_r, which unixtojd() uses, follows
//   it). It reads the year with strptime's %Y, so only years 0000-9999 can be written this way.
// - Elsewhere FAKETIME='% x0' with FAKETIME_FOLLOW_FILE: the clock starts at the file's
//   modification time and runs at speed 0, so it stays there. That time can be any 64-bit second
//   on tmpfs (/dev/shm), but libfaketime takes only its whole seconds, so these instants have no
//   microseconds. (FAKETIME_FMT=%s takes only non-negative seconds; an offset '-N x0' from the real
//   clock lands only near an instant, since libfaketime keeps the offset as a double.)
// The child reports its own now, so an oracle that missed the instant shows as a difference.
require __DIR__ . '/differential_host_at_same_now.inc';
putenv('TZ=UTC');   // PHP's putenv() calls tzset() for TZ

// WARPKIT_FAKETIME names the library where the system's own cannot serve (see skipif.inc).
$library = getenv('WARPKIT_FAKETIME') ?: glob('/usr/lib/*/faketime/libfaketime.so.1')[0];
$calendar = extension_loaded('calendar');
$script = __DIR__ . '/differential_host_at_same_now.inc';
$shm = is_dir('/dev/shm') && is_writable('/dev/shm') ? '/dev/shm' : sys_get_temp_dir();
$stampFile = tempnam($shm, 'warpkit-now-');
register_shutdown_function(function () use ($stampFile) { @unlink($stampFile); });

// Runs the host alone on the .inc; returns [its output unserialized or false, its raw output and errors].
function run_host(array $args, array $env)
{
    $command = array_merge([PHP_BINARY, '-n'], $args);
    $child = proc_open($command, [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, $env + getenv());
    $pid = proc_get_status($child)['pid'];
    // A libfaketime that deadlocks (trixie's follows no file: it hangs in a futex) is killed
    // rather than left behind, since run-tests.php's own timeout kills only this test.
    $out = $err = '';
    $open = [1 => $pipes[1], 2 => $pipes[2]];
    $deadline = microtime(true) + 30;
    foreach ($open as $pipe) {
        stream_set_blocking($pipe, false);
    }
    while ($open && microtime(true) < $deadline) {
        $read = array_values($open);
        $write = $except = null;
        if (!stream_select($read, $write, $except, 1)) {
            continue;
        }
        foreach ($open as $fd => $pipe) {
            if (in_array($pipe, $read, true)) {
                $chunk = fread($pipe, 65536);
                if ($fd === 1) { $out .= $chunk; } else { $err .= $chunk; }
                if (feof($pipe)) {
                    unset($open[$fd]);
                }
            }
        }
    }
    if ($open) {
        proc_terminate($child, 9);
        $err .= "\n(the oracle did not finish in 30 s and was killed)";
    }
    fclose($pipes[1]);
    fclose($pipes[2]);
    proc_close($child);
    // libfaketime leaves a shared memory segment named after the process behind when a PHP 8 exits.
    foreach (["/dev/shm/faketime_shm_$pid", "/dev/shm/sem.faketime_sem_$pid"] as $left) {
        if (file_exists($left)) {
            unlink($left);
        }
    }
    $data = @unserialize($out);
    return [$data, trim($out . "\n" . $err)];
}

list($far, $raw) = run_host([$script, 'limits'], []);
if (!is_array($far)) {
    echo "the host gave no limits: $raw\n";
    $far = [PHP_INT_MAX, PHP_INT_MIN];
}

// label, default zone, instant (second, microsecond). 7.4 itself names -62162078400 0000-02-28.
$instants = [
    ['2012-03-04 05:06:07.123456 UTC', 'UTC', 1330837567, 123456],
    ['2012-03-25 00:59:59 UTC, a second before Berlin springs forward', 'Europe/Berlin', 1332637199, 0],
    ['2012-03-25 01:30:00 UTC, half an hour after', 'Europe/Berlin', 1332639000, 0],
    ['2012-11-04 05:30:00 UTC, New York\'s hour that repeats', 'America/New_York', 1352007000, 0],
    ['2000-02-29 23:59:59.999999 UTC', 'UTC', 951868799, 999999],
    ['0001-01-01 00:00:00 UTC', 'UTC', -62135596800, 0],
    ['0000-02-29 12:00:00 UTC', 'UTC', -62162078400, 0],
    ['-0001-12-31 23:59:59 UTC', 'UTC', -62167219201, 0],
    ['9999-12-31 23:59:59 UTC', 'UTC', 253402300799, 0],
    ['10000-01-01 00:00:00 UTC', 'UTC', 253402300800, 0],
    ['275760-09-13 00:00:00 UTC', 'Asia/Tokyo', 8640000000000, 0],
    ['the farthest positive @ stamp', 'UTC', $far[0], 0],
    ['the farthest negative @ stamp', 'UTC', $far[1], 0],
];

$ini = [];
foreach (['error_reporting', 'precision', 'serialize_precision'] as $name) {
    $ini[] = '-d';
    $ini[] = "$name=" . ini_get($name);
}

foreach ($instants as list($label, $zone, $second, $usec)) {
    $env = ['TZ' => 'UTC', 'LD_PRELOAD' => $library, 'FAKETIME_DONT_FAKE_MONOTONIC' => '1'];
    if ($second >= -62167219200 && $second <= 253402300799) {
        $env['FAKETIME'] = gmdate('Y-m-d H:i:s', $second) . ($usec ? sprintf('.%06d', $usec) : '');
    } else {
        touch($stampFile, $second);
        clearstatcache();
        $env['FAKETIME'] = '% x0';
        $env['FAKETIME_FOLLOW_FILE'] = $stampFile;
    }
    $args = array_merge(['-d', "date.timezone=$zone"], $ini, [$script, 'now'], $calendar ? ['calendar'] : [],
        extension_loaded('intl') ? ['intl'] : []);
    list($host, $raw) = run_host($args, $env);

    ini_set('date.timezone', $zone);
    if ($usec) {
        $at = new DateTime('@' . $second);
        $at->setTime((int)$at->format('G'), (int)$at->format('i'), (int)$at->format('s'), $usec);
        warpkit_freeze($at);
    } else {
        warpkit_freeze($second);
    }
    $ours = wk_diff_answers($calendar);
    warpkit_return();

    $differences = [];
    if (!is_array($host)) {
        $differences[] = "  the oracle gave no answers:\n    $raw";
    } else {
        if ($host['now'] !== [$second, $usec]) {
            $differences[] = "  the oracle froze at {$host['now'][0]} s {$host['now'][1]} us instead";
        }
        foreach ($ours + $host['answers'] as $case => $unused) {
            $mine = isset($ours[$case]) ? $ours[$case] : '(missing)';
            $theirs = isset($host['answers'][$case]) ? $host['answers'][$case] : '(missing)';
            if ($mine !== $theirs) {
                $differences[] = "  $case\n    warpkit: $mine\n    host:    $theirs";
            }
        }
    }
    echo "$label, $zone: ", count($differences), " differences\n";
    foreach ($differences as $difference) {
        echo $difference, "\n";
    }
}
?>
--EXPECT--
2012-03-04 05:06:07.123456 UTC, UTC: 0 differences
2012-03-25 00:59:59 UTC, a second before Berlin springs forward, Europe/Berlin: 0 differences
2012-03-25 01:30:00 UTC, half an hour after, Europe/Berlin: 0 differences
2012-11-04 05:30:00 UTC, New York's hour that repeats, America/New_York: 0 differences
2000-02-29 23:59:59.999999 UTC, UTC: 0 differences
0001-01-01 00:00:00 UTC, UTC: 0 differences
0000-02-29 12:00:00 UTC, UTC: 0 differences
-0001-12-31 23:59:59 UTC, UTC: 0 differences
9999-12-31 23:59:59 UTC, UTC: 0 differences
10000-01-01 00:00:00 UTC, UTC: 0 differences
275760-09-13 00:00:00 UTC, Asia/Tokyo: 0 differences
the farthest positive @ stamp, UTC: 0 differences
the farthest negative @ stamp, UTC: 0 differences
