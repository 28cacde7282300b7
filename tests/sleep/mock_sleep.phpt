--TEST--
warpkit.mock_sleep: frozen, sleep(), usleep(), time_nanosleep() and time_sleep_until() return at once with the host's answers and move the clock on; off, or on the real clock, they sleep for real
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false, 'func_override' => '1']); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
$real = function () { return warpkit_orig_microtime(true); };

var_dump(ini_get('warpkit.mock_sleep'), ini_set('warpkit.mock_sleep', '1'));

echo "-- a frozen retry loop finishes at once, the clock moved on by its sleeps\n";
warpkit_freeze(DateTime::createFromFormat('U.u', '1000.250000'));
$started = $real();
$attempts = 0;
while (++$attempts < 50 && microtime(true) < 1030) {
    usleep(750000);
}
printf("%d attempts, clock %.6f, real time taken %s\n", $attempts, microtime(true), $real() - $started < 5 ? 'little' : 'LONG');

echo "-- the host's answers\n";
warpkit_freeze(1000);
var_dump(sleep(10), time(), usleep(250000), microtime(true), time_nanosleep(2, 500000000), microtime(true));
var_dump(time_sleep_until(2000.5), microtime(true), date('H:i:s'));

echo "-- refusals are the host's, and move nothing\n";
foreach ([
    'sleep(-1)' => function () { return sleep(-1); },
    'usleep(-1)' => function () { return usleep(-1); },
    'time_nanosleep(0, 1000000000)' => function () { return time_nanosleep(0, 1000000000); },
    'time_nanosleep(-1, 0)' => function () { return time_nanosleep(-1, 0); },
    'time_sleep_until(in the past)' => function () { return time_sleep_until(1500); },
    'sleep(x)' => function () { return sleep('x'); },
] as $label => $f) {
    warpkit_freeze(2000);
    $mocked = warpkit_outcome($f);
    $moved = microtime(true) !== 2000.0;
    ini_set('warpkit.mock_sleep', '0');
    $host = warpkit_outcome($f);
    ini_set('warpkit.mock_sleep', '1');
    $kind = strpos($label, 'past') !== false && strpos($mocked, 'false [') === 0
        ? "false with the host's warning" : warpkit_kind($mocked);
    echo $label, ': ', $mocked === $host ? "as the host, $kind" : "DIFFERS: $host | $mocked",
        $moved ? ', CLOCK MOVED' : '', "\n";
}

echo "-- travelling at factor 0 the clock stops: sleeps act as when frozen\n";
warpkit_travel(5000);
warpkit_scale(0);
$started = $real();
sleep(3600);
printf("clock %d, real time taken %s\n", time(), $real() - $started < 5 ? 'little' : 'LONG');

echo "-- travelling at x60, sleep(60) takes about a second and moves the clock a minute on\n";
warpkit_travel(10000);
warpkit_scale(60);
$started = $real();
var_dump(sleep(60));
$took = $real() - $started;
echo 'clock moved by at least a minute: ', var_export(time() >= 10060, true), ', real time taken: ',
    $took >= 0.9 && $took < 30 ? 'about a second' : "$took s", "\n";

echo "-- off, a frozen clock does not move while the host sleeps\n";
ini_set('warpkit.mock_sleep', '0');
warpkit_freeze(3000);
$started = $real();
usleep(20000);
printf("clock %.6f, slept for real: %s\n", microtime(true), $real() - $started >= 0.019 ? 'yes' : 'no');
?>
--EXPECT--
string(1) "0"
string(1) "0"
-- a frozen retry loop finishes at once, the clock moved on by its sleeps
41 attempts, clock 1030.250000, real time taken little
-- the host's answers
int(0)
int(1010)
NULL
float(1010.25)
bool(true)
float(1012.75)
bool(true)
float(2000.5)
string(8) "00:33:20"
-- refusals are the host's, and move nothing
sleep(-1): as the host, refused by the argument check
usleep(-1): as the host, refused by the argument check
time_nanosleep(0, 1000000000): as the host, refused by the argument check
time_nanosleep(-1, 0): as the host, refused by the argument check
time_sleep_until(in the past): as the host, false with the host's warning
sleep(x): as the host, refused by the argument check
-- travelling at factor 0 the clock stops: sleeps act as when frozen
clock 8600, real time taken little
-- travelling at x60, sleep(60) takes about a second and moves the clock a minute on
int(0)
clock moved by at least a minute: true, real time taken: about a second
-- off, a frozen clock does not move while the host sleeps
clock 3000.000000, slept for real: yes
