--TEST--
warpkit.mock_select: stream_select() with a timeout waits a real slice (frozen) or the timeout over the speed, answers what became ready as the host does, and a timeout moves the clock on by all of it
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
warpkit.mock_select=1
--FILE--
<?php
$real = function () { return warpkit_orig_microtime(true); };
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, STREAM_IPPROTO_IP);
function wait_on($stream, ?int $sec, int $usec = 0)
{
    $r = [$stream];
    $w = $e = null;
    $n = stream_select($r, $w, $e, $sec, $usec);
    return [$n, count($r)];
}

echo "-- frozen, nothing ready: a timeout at once, the clock moved on by all of it\n";
warpkit_freeze(1000);
$t = $real();
var_dump(wait_on($a, 30, 250000), microtime(true), $real() - $t < 1);

echo "-- frozen, data ready: the host's answer, the clock unmoved\n";
fwrite($b, 'x');
var_dump(wait_on($a, 30), microtime(true));
fread($a, 1);

echo "-- a zero timeout polls as the host does, the clock unmoved\n";
var_dump(wait_on($a, 0), microtime(true));

echo "-- travelling at x100: five seconds take about 50ms, the clock moves on by at least five\n";
warpkit_travel(2000);
warpkit_scale(100);
$t = $real();
$before = microtime(true);
$answer = wait_on($a, 5);
$took = $real() - $t;
var_dump($answer, microtime(true) - $before >= 5, $took >= 0.045 && $took < 2);

echo "-- slow motion at x0.5: 20ms asked take 40ms\n";
warpkit_speed(0.5);
$t = $real();
wait_on($a, 0, 20000);
var_dump($real() - $t >= 0.039);

echo "-- off, or on the real clock: the real wait\n";
foreach (['off, frozen' => function () { ini_set('warpkit.mock_select', '0'); warpkit_freeze(3000); },
          'on, real clock' => function () { ini_set('warpkit.mock_select', '1'); warpkit_return(); }] as $label => $enter) {
    $enter();
    $t = $real();
    $clock = microtime(true);
    wait_on($a, 0, 50000);
    printf("%s: waited %s, clock moved %s\n", $label, $real() - $t >= 0.049 ? 'for real' : 'SHORT',
        $label === 'off, frozen' ? var_export(microtime(true) !== $clock, true) : 'with real time');
}

echo "-- the originals wait for real\n";
ini_set('warpkit.mock_select', '1');
warpkit_freeze(4000);
$t = $real();
$r = [$a]; $w = $e = null;
var_dump(warpkit_orig_stream_select($r, $w, $e, 0, 50000), $real() - $t >= 0.049, microtime(true));
?>
--EXPECT--
-- frozen, nothing ready: a timeout at once, the clock moved on by all of it
array(2) {
  [0]=>
  int(0)
  [1]=>
  int(0)
}
float(1030.25)
bool(true)
-- frozen, data ready: the host's answer, the clock unmoved
array(2) {
  [0]=>
  int(1)
  [1]=>
  int(1)
}
float(1030.25)
-- a zero timeout polls as the host does, the clock unmoved
array(2) {
  [0]=>
  int(0)
  [1]=>
  int(0)
}
float(1030.25)
-- travelling at x100: five seconds take about 50ms, the clock moves on by at least five
array(2) {
  [0]=>
  int(0)
  [1]=>
  int(0)
}
bool(true)
bool(true)
-- slow motion at x0.5: 20ms asked take 40ms
bool(true)
-- off, or on the real clock: the real wait
off, frozen: waited for real, clock moved false
on, real clock: waited for real, clock moved with real time
-- the originals wait for real
int(0)
bool(true)
float(4000)
