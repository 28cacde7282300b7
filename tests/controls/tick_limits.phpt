--TEST--
warpkit_tick(): any step from 0 up to what a count of microseconds holds (9223372036854.775807 s) is taken, a larger one refused with a message naming that limit; a tick moves hrtime() too while frozen (warpkit.mock_sleep=1), and saturates where the instant does
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); if (PHP_INT_SIZE < 8) die('skip 64-bit'); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
function at(): string
{
    $s = warpkit_state();
    return sprintf('%d.%06d', $s['timestamp'], $s['microseconds']);
}
echo "-- hrtime() moves by every tick while frozen, and by nothing else\n";
warpkit_freeze(1000);
warpkit_tick(0.25);
$h = hrtime(true);
$moves = [];
foreach (['hrtime()', 'time()', 'microtime()', 'time(), time()', 'tick off, time()'] as $step) {
    if ($step === 'time()') { time(); }
    if ($step === 'microtime()') { microtime(); }
    if ($step === 'time(), time()') { time(); time(); }
    if ($step === 'tick off, time()') { warpkit_tick(0); time(); }
    $now = hrtime(true);
    $moves[] = "$step: " . ($now - $h) / 1e9;
    $h = $now;
}
echo implode("\n", $moves), "\n";

echo "-- steps: what is taken, and where one answer leaves a clock frozen at 0\n";
$steps = [
    '0' => 0, '-0.0' => -0.0, '1e-7' => 1e-7, '0.000001' => 0.000001, '9e12' => 9e12, '9.2e12' => 9.2e12,
    '9223372036854.775' => 9223372036854.775, '9223372036854.7758' => 9223372036854.7758,
    '9223372036854.777' => 9223372036854.777, '1e13' => 1e13, 'PHP_INT_MAX' => PHP_INT_MAX,
    '-1e-9' => -1e-9, 'INF' => INF, 'NAN' => NAN,
];
foreach ($steps as $label => $step) {
    warpkit_freeze(0);
    warpkit_tick(0);
    $outcome = warpkit_outcome(function () use ($step) { return warpkit_tick($step); });
    time();
    printf("%-20s %s, clock at %s\n", $label, warpkit_kind($outcome), at());
}

echo "-- the largest step from near the last instant: the instant stops at the last one\n";
warpkit_freeze(PHP_INT_MAX - 10);
warpkit_tick(9223372036854.775);
time();
echo at(), "\n";
time();
echo at(), "\n";
warpkit_tick(0);
?>
--EXPECT--
-- hrtime() moves by every tick while frozen, and by nothing else
hrtime(): 0
time(): 0.25
microtime(): 0.25
time(), time(): 0.5
tick off, time(): 0
-- steps: what is taken, and where one answer leaves a clock frozen at 0
0                    true, clock at 0.000000
-0.0                 true, clock at 0.000000
1e-7                 true, clock at 0.000000
0.000001             true, clock at 0.000001
9e12                 true, clock at 9000000000000.000000
9.2e12               true, clock at 9200000000000.000000
9223372036854.775    true, clock at 9223372036854.775391
9223372036854.7758   true, clock at 9223372036854.775391
9223372036854.777    false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
1e13                 false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
PHP_INT_MAX          false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
-1e-9                false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
INF                  false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
NAN                  false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.], clock at 0.000000
-- the largest step from near the last instant: the instant stops at the last one
9223372036854775807.999999
9223372036854775807.999999
