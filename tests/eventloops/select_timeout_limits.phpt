--TEST--
warpkit.mock_select: a wait that times out moves the clock by its whole timeout, however long, as time_nanosleep() does, saturating only where the instant does
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); if (PHP_INT_SIZE < 8) die('skip 64-bit'); ?>
--INI--
date.timezone=UTC
warpkit.mock_select=1
warpkit.mock_sleep=1
--FILE--
<?php
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, STREAM_IPPROTO_IP);
function at(): string
{
    $s = warpkit_state();
    return sprintf('%d.%06d', $s['timestamp'], $s['microseconds']);
}
// Where each moves a clock frozen at $from.
function moved_by(callable $wait, int $from): string
{
    warpkit_freeze($from);
    $wait();
    return at();
}
$cases = [
    // [from, seconds, microseconds]
    [0, 1, 250000],
    [0, 9223372036852, 999999],
    [0, 9223372036853, 0],
    [0, 9223372036854, 0],
    [0, 9223372036854, 775807],
    [0, 9223372036854, 775808],
    [0, 9223372036855, 0],
    [0, PHP_INT_MAX, 999999],
    [-9223372036854775807, PHP_INT_MAX, 999999],
    [PHP_INT_MAX - 10, 5, 0],
    [PHP_INT_MAX - 10, 20, 0],
    [PHP_INT_MAX, PHP_INT_MAX, 999999],
];
foreach ($cases as [$from, $sec, $usec]) {
    $select = moved_by(function () use ($a, $sec, $usec) {
        $r = [$a];
        $w = $e = null;
        return stream_select($r, $w, $e, $sec, $usec);
    }, $from);
    $sleep = moved_by(function () use ($sec, $usec) { return time_nanosleep($sec, $usec * 1000); }, $from);
    printf("from %-20d wait %19d.%06d: clock at %-30s %s\n", $from, $sec, $usec, $select,
        $select === $sleep ? 'as time_nanosleep()' : "time_nanosleep() at $sleep");
}
?>
--EXPECT--
from 0                    wait                   1.250000: clock at 1.250000                       as time_nanosleep()
from 0                    wait       9223372036852.999999: clock at 9223372036852.999999           as time_nanosleep()
from 0                    wait       9223372036853.000000: clock at 9223372036853.000000           as time_nanosleep()
from 0                    wait       9223372036854.000000: clock at 9223372036854.000000           as time_nanosleep()
from 0                    wait       9223372036854.775807: clock at 9223372036854.775807           as time_nanosleep()
from 0                    wait       9223372036854.775808: clock at 9223372036854.775808           as time_nanosleep()
from 0                    wait       9223372036855.000000: clock at 9223372036855.000000           as time_nanosleep()
from 0                    wait 9223372036854775807.999999: clock at 9223372036854775807.999999     as time_nanosleep()
from -9223372036854775807 wait 9223372036854775807.999999: clock at 0.999999                       as time_nanosleep()
from 9223372036854775797  wait                   5.000000: clock at 9223372036854775802.000000     as time_nanosleep()
from 9223372036854775797  wait                  20.000000: clock at 9223372036854775807.999999     as time_nanosleep()
from 9223372036854775807  wait 9223372036854775807.999999: clock at 9223372036854775807.999999     as time_nanosleep()
