--TEST--
unixtojd() without an argument, frozen and travelling, answers at each mocked second what the host alone answers under libfaketime frozen at that second, in the C library's zone (TZ) of UTC, Tokyo and New York
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['faketime' => true, 'calendar' => true]);
?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
// The oracle, as differential_host_at_same_now.phpt runs it: the host alone (PHP_BINARY -n) as a
// child with libfaketime stopped at the second by FAKETIME_FOLLOW_FILE ('% x0': the clock starts
// at the file's modification time and stays there). unixtojd() reads the date of the C library's
// localtime_r(), in TZ's zone. Where ext/calendar is a shared module (Debian's 8.2) it is loaded
// with RTLD_DEEPBIND and reads the real time(), past libfaketime: the child then gives it its
// faked time() as the argument, which the host reads with the same code from there on.
$library = getenv('WARPKIT_FAKETIME') ?: glob('/usr/lib/*/faketime/libfaketime.so.1')[0];
$shm = is_dir('/dev/shm') && is_writable('/dev/shm') ? '/dev/shm' : sys_get_temp_dir();
$stamp = tempnam($shm, 'warpkit-jd-');
register_shutdown_function(function () use ($stamp) { @unlink($stamp); });
// The host alone without any setting has ext/calendar built in, or loads the shared module.
exec(escapeshellarg(PHP_BINARY) . ' -n -r ' . escapeshellarg("echo function_exists('unixtojd') ? 1 : 0;"), $builtIn);
$shared = ($builtIn[0] ?? '0') !== '1';
// The shared module this process loaded, by its path (under make test extension_dir is the build's).
$calendar = preg_match('~(/\S*/calendar\.so)$~m', file_get_contents('/proc/self/maps'), $m)
    ? $m[1] : ini_get('extension_dir') . '/calendar.so';
// Shared, the "now" path is the given second's, which the host refuses below 0 (8.x throws, 7.4
// answers false): there the day of PHP's own date in the same zone stands for it.
$code = $shared
    ? '$t = time(); echo $t, " ", $t >= 0 ? unixtojd($t) : gregoriantojd(idate("m", $t), idate("d", $t), idate("Y", $t));'
    : 'echo time(), " ", unixtojd();';
$instants = [
    0, 1, 86399, 86400, 86401,
    951782399, 951782400, 951868799, 951868800,  // 2000-02-28/29/03-01 at midnight UTC
    1330819199, 1330819200,                      // 2012-03-04 at midnight UTC
    1330837567,
    2147483647, 2147483648,                      // 2038-01-19 03:14:07 and the second after
    4107542399, 4107542400,                      // 2100-02-28 23:59:59, 2100-03-01 (no 29th)
    253402300799,                                // 9999-12-31 23:59:59, the last second answered directly
    253402300800,                                // 10000-01-01: the host's own path again
    -1, -86400, -86401,                          // before 1970: the host's own path
];
$failures = 0;
foreach (['UTC', 'Asia/Tokyo', 'America/New_York'] as $zone) {
    putenv("TZ=$zone");  // PHP's putenv() calls tzset() for TZ
    foreach ($instants as $second) {
        touch($stamp, $second);
        clearstatcache();
        $command = [PHP_BINARY, '-n', '-d', "date.timezone=$zone"];
        if ($shared) {
            array_push($command, '-d', "extension=$calendar");
        }
        array_push($command, '-r', $code);
        $env = ['TZ' => $zone, 'LD_PRELOAD' => $library, 'FAKETIME' => '% x0',
            'FAKETIME_FOLLOW_FILE' => $stamp, 'FAKETIME_DONT_FAKE_MONOTONIC' => '1'];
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
        $host = explode(' ', trim($out));
        if (count($host) !== 2 || (int)$host[0] !== $second) {
            echo "$zone $second: the oracle answered '", trim($out . ' ' . $err), "'\n";
            $failures++;
            continue;
        }
        $theirs = $host[1] === '' ? 'false' : $host[1];
        warpkit_freeze($second);
        $frozen = var_export(unixtojd(), true);
        // Travelling at x10 from the second, read at once: the same second while under 100 ms.
        warpkit_travel($second);
        warpkit_scale(10);
        $travelling = var_export(unixtojd(), true);
        $at = time();
        warpkit_return();
        if ($frozen !== $theirs || ($at === $second && $travelling !== $theirs)) {
            echo "$zone $second: warpkit $frozen (travelling $travelling at $at), host $theirs\n";
            $failures++;
        }
    }
}
echo "$failures differences\n";
?>
--EXPECT--
0 differences
