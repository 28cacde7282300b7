--TEST--
The clock saturates at the 64-bit limits instead of overflowing
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
--FILE--
<?php
function show(string $label)
{
    $t = warpkit_gettimeofday();
    printf("%-24s time=%d sec=%d usec=%d\n", $label, warpkit_time(), $t['sec'], $t['usec']);
}

warpkit_freeze(PHP_INT_MAX);
show('freeze max');
warpkit_freeze(PHP_INT_MIN);
show('freeze min');

warpkit_travel(PHP_INT_MIN);
$t = warpkit_time();
echo 'travel min: ', $t >= PHP_INT_MIN && $t <= PHP_INT_MIN + 5 ? 'at the low limit' : "off ($t)", "\n";
usleep(10000);
echo 'runs on: ', warpkit_time() >= $t ? 'forwards' : 'backwards', "\n";

warpkit_travel(PHP_INT_MAX);
usleep(10000);
show('travel max, runs on');

warpkit_travel(0);
warpkit_scale(PHP_INT_MAX);
usleep(10000);
echo 'scale max: ', warpkit_time() > 1e15 ? 'far ahead' : 'not ahead', "\n";
usleep(1010000);
show('scale max, a second on');

warpkit_travel(-1);
warpkit_scale(PHP_INT_MAX);
show('scale max from -1');

warpkit_freeze(PHP_INT_MAX);
warpkit_scale(PHP_INT_MAX);
usleep(10000);
show('scale max, frozen at max');
?>
--EXPECTF--
freeze max               time=9223372036854775807 sec=9223372036854775807 usec=0
freeze min               time=-9223372036854775808 sec=-9223372036854775808 usec=0
travel min: at the low limit
runs on: forwards
travel max, runs on      time=9223372036854775807 sec=9223372036854775807 usec=%d
scale max: far ahead
scale max, a second on   time=9223372036854775807 sec=9223372036854775807 usec=999999
scale max from -1        time=%s sec=%s usec=%d
scale max, frozen at max time=9223372036854775807 sec=9223372036854775807 usec=999999
