--TEST--
Fractional speeds up to the largest: warpkit_speed(), Warpkit::speed() and warpkit_shared_scale() keep a speed within a millionth (whole from 9.2e12 on, the largest beyond PHP_INT_MAX), never negative, and the clock and hrtime() only run forward at it
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); if (PHP_INT_SIZE < 8) die('skip 64-bit'); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
require __DIR__ . '/../shared/shared.inc';
$file = shared_folder() . '/clock';
$speeds = ['0.5' => 0.5, '1/3' => 1 / 3, '2.5' => 2.5, '9199999999999.5' => 9199999999999.5,
    '9.2e12 - 0.75' => 9.2e12 - 0.75, '9.2e12 + 0.5' => 9.2e12 + 0.5, '9223372036854.5' => 9223372036854.5,
    '1e13 + 0.5' => 1e13 + 0.5, '1e15 + 0.25' => 1e15 + 0.25, '9.2e18' => 9.2e18, 'PHP_INT_MAX' => (float) PHP_INT_MAX, '1e300' => 1e300];
// How each control runs a clock frozen at 1e9 at $speed; what it then keeps and shows.
$controls = [
    'warpkit_speed' => function (float $speed) {
        warpkit_freeze(1000000000);
        return [warpkit_speed($speed), function () { return warpkit_state()['speed']; },
            function () { $s = warpkit_state(); return [$s['timestamp'], $s['microseconds']]; }];
    },
    'Warpkit::speed' => function (float $speed) {
        warpkit_freeze(1000000000);
        return [Warpkit::speed($speed), function () { return warpkit_state()['speed']; },
            function () { $s = warpkit_state(); return [$s['timestamp'], $s['microseconds']]; }];
    },
    'warpkit_shared_scale' => function (float $speed) use ($file) {
        warpkit_return();
        warpkit_shared_freeze(1000000000, $file);
        return [warpkit_shared_scale($speed, $file), function () use ($file) { return (float) warpkit_shared_state($file)['factor']; },
            function () use ($file) { $s = warpkit_shared_state($file); return [$s['now_sec'], $s['now_usec']]; }];
    },
];
foreach ($controls as $name => $control) {
    echo "-- $name\n";
    foreach ($speeds as $label => $speed) {
        [$ok, $kept, $shown] = $control($speed);
        $got = $kept();
        $h0 = hrtime(true);
        $t0 = $shown();
        warpkit_orig_usleep(3000);
        $t1 = $shown();
        $h1 = hrtime(true);
        // A millionth, or beyond 9.2e12 a whole speed; beyond PHP_INT_MAX the largest.
        $close = $speed >= (float) PHP_INT_MAX ? $got === (float) PHP_INT_MAX
            : ($speed >= 9.2e12 ? abs($got - $speed) <= max(0.5, $speed * 1e-15) : abs($got - $speed) <= 5e-7);
        printf("%-16s %s, %s, clock %s, hrtime() %s\n", $label, var_export($ok, true),
            $got >= 0 && $close ? 'speed kept' : "SPEED $got",
            $t1 > $t0 || $t1 === [PHP_INT_MAX, 999999] ? 'forward' : 'NOT FORWARD ' . json_encode([$t0, $t1]),
            $name === 'warpkit_shared_scale' ? '-' : ($h1 > $h0 ? 'forward' : "NOT FORWARD ($h0, $h1)"));
    }
}
warpkit_shared_return($file);
?>
--EXPECT--
-- warpkit_speed
0.5              true, speed kept, clock forward, hrtime() forward
1/3              true, speed kept, clock forward, hrtime() forward
2.5              true, speed kept, clock forward, hrtime() forward
9199999999999.5  true, speed kept, clock forward, hrtime() forward
9.2e12 - 0.75    true, speed kept, clock forward, hrtime() forward
9.2e12 + 0.5     true, speed kept, clock forward, hrtime() forward
9223372036854.5  true, speed kept, clock forward, hrtime() forward
1e13 + 0.5       true, speed kept, clock forward, hrtime() forward
1e15 + 0.25      true, speed kept, clock forward, hrtime() forward
9.2e18           true, speed kept, clock forward, hrtime() forward
PHP_INT_MAX      true, speed kept, clock forward, hrtime() forward
1e300            true, speed kept, clock forward, hrtime() forward
-- Warpkit::speed
0.5              true, speed kept, clock forward, hrtime() forward
1/3              true, speed kept, clock forward, hrtime() forward
2.5              true, speed kept, clock forward, hrtime() forward
9199999999999.5  true, speed kept, clock forward, hrtime() forward
9.2e12 - 0.75    true, speed kept, clock forward, hrtime() forward
9.2e12 + 0.5     true, speed kept, clock forward, hrtime() forward
9223372036854.5  true, speed kept, clock forward, hrtime() forward
1e13 + 0.5       true, speed kept, clock forward, hrtime() forward
1e15 + 0.25      true, speed kept, clock forward, hrtime() forward
9.2e18           true, speed kept, clock forward, hrtime() forward
PHP_INT_MAX      true, speed kept, clock forward, hrtime() forward
1e300            true, speed kept, clock forward, hrtime() forward
-- warpkit_shared_scale
0.5              true, speed kept, clock forward, hrtime() -
1/3              true, speed kept, clock forward, hrtime() -
2.5              true, speed kept, clock forward, hrtime() -
9199999999999.5  true, speed kept, clock forward, hrtime() -
9.2e12 - 0.75    true, speed kept, clock forward, hrtime() -
9.2e12 + 0.5     true, speed kept, clock forward, hrtime() -
9223372036854.5  true, speed kept, clock forward, hrtime() -
1e13 + 0.5       true, speed kept, clock forward, hrtime() -
1e15 + 0.25      true, speed kept, clock forward, hrtime() -
9.2e18           true, speed kept, clock forward, hrtime() -
PHP_INT_MAX      true, speed kept, clock forward, hrtime() -
1e300            true, speed kept, clock forward, hrtime() -
