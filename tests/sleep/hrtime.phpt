--TEST--
hrtime() with warpkit.mock_sleep on follows the mock clock: it never goes back, does not jump on a freeze, travel or return, stands still while frozen but for the mocked sleeps, runs at the clock's factor; off, it is the host's
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1']); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
$steps = [];
$last = hrtime(true);
$step = function (string $what, callable $do) use (&$steps, &$last) {
    $do();
    $now = hrtime(true);
    [$s, $ns] = hrtime();
    $moved = $now - $last;
    // Within a second it did not jump (the mocked clock's own resolution is a microsecond, so two
    // reads may show the same value); only a frozen clock must show exactly the same.
    $steps[] = sprintf('%-44s %s', $what, $moved < 0 ? 'WENT BACK' : (strpos($what, 'frozen') === 0
        ? ($moved === 0 ? 'stood still' : "moved $moved ns")
        : ($moved < 1000000000 ? 'no jump' : 'moved on ' . round($moved / 1e9) . ' s')));
    // The array form is the same clock: read just after, it is at most a little later.
    $agree = $s * 1000000000 + $ns >= $now && $s * 1000000000 + $ns - $now < 1000000000;
    if (!$agree) {
        $steps[] = 'hrtime() and hrtime(true) disagree';
    }
    $last = hrtime(true);
};
$step('freeze in 2012', function () { warpkit_freeze(1330837567); });
$step('frozen, 20 ms of real time pass', function () { warpkit_orig_usleep(20000); });
$step('a mocked sleep(5)', function () { sleep(5); });
$step('freeze back in 1970', function () { warpkit_freeze(0); });
$step('travel to 2038', function () { warpkit_travel(2145916800); });
$step('x1000 for 20 ms of real time, then x1', function () { warpkit_scale(1000); warpkit_orig_usleep(20000); warpkit_scale(1); });
$step('return to the real clock', function () { warpkit_return(); });
$step('mock_sleep off', function () { ini_set('warpkit.mock_sleep', '0'); });
$step('again frozen, mock_sleep off, 20 ms pass', function () { warpkit_freeze(5); warpkit_orig_usleep(20000); });
echo implode("\n", $steps), "\n";
?>
--EXPECTF--
freeze in 2012                               no jump
frozen, 20 ms of real time pass              stood still
a mocked sleep(5)                            moved on 5 s
freeze back in 1970                          no jump
travel to 2038                               no jump
x1000 for 20 ms of real time, then x1        moved on %d s
return to the real clock                     no jump
mock_sleep off                               no jump
again frozen, mock_sleep off, 20 ms pass     no jump
