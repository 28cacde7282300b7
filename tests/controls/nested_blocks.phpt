--TEST--
Blocks nest to any depth and put the clock back in order, through exceptions too; a travelling clock resumes as if the block had not been there; REQUEST_TIME and hrtime() follow
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['sync_request_time' => '1', 'xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
function mode(): string
{
    $s = warpkit_state();
    return $s['mode'] . ' ' . $s['timestamp'];
}

echo "-- five deep, each level throwing through the ones above\n";
warpkit_freeze(100);
$depth = function (int $level) use (&$depth) {
    return warpkit_run_frozen(1000 * $level, function () use ($level, $depth) {
        echo str_repeat('  ', $level), "in $level: ", mode(), ", REQUEST_TIME ", $_SERVER['REQUEST_TIME'], "\n";
        if ($level === 5) {
            throw new RuntimeException("from $level");
        }
        try {
            return $depth($level + 1);
        } finally {
            echo str_repeat('  ', $level), "back in $level: ", mode(), ", REQUEST_TIME ", $_SERVER['REQUEST_TIME'], "\n";
        }
    });
};
try {
    $depth(1);
} catch (RuntimeException $e) {
    echo "caught ", $e->getMessage(), " at ", mode(), ", REQUEST_TIME ", $_SERVER['REQUEST_TIME'], "\n";
}

echo "-- return values pass through, the block may move the clock itself\n";
var_dump(warpkit_run_travelling(2000, function () {
    warpkit_shift(3600);
    warpkit_scale(100);
    return warpkit_run_frozen(3000, function () { warpkit_return(); return [mode()]; });
}), mode());

echo "-- a travelling clock resumes as if the block had not been there, its time included\n";
warpkit_travel(50000);
warpkit_speed(10);
$before = microtime(true);
$real = warpkit_orig_microtime(true);
warpkit_run_frozen(1, function () { usleep(200000); warpkit_orig_usleep(200000); });
$moved = microtime(true) - $before;
$took = warpkit_orig_microtime(true) - $real;
printf("moved %s the block's real time times 10, speed %s\n", abs($moved - 10 * $took) < 0.05 ? 'by' : "NOT by ($moved vs $took)", warpkit_state()['speed']);

echo "-- from the real clock, back to it: the original REQUEST_TIME, hrtime() never back\n";
warpkit_return();
$rt = $_SERVER['REQUEST_TIME'];
$h = hrtime(true);
warpkit_run_frozen(2000000000, function () use ($rt) {
    echo 'inside: REQUEST_TIME ', $_SERVER['REQUEST_TIME'], "\n";
    sleep(86400);
});
var_dump(mode() === 'real ' . warpkit_orig_time(), $_SERVER['REQUEST_TIME'] === $rt, hrtime(true) >= $h);

echo "-- a refused instant runs nothing\n";
var_dump(warpkit_run_frozen('tomorrow', function () { echo "RAN\n"; }), mode() === 'real ' . warpkit_orig_time());
try {
    warpkit_run_travelling(5, 'no_such_function');
} catch (TypeError $e) {
    echo "TypeError\n";
}
?>
--EXPECTF--
-- five deep, each level throwing through the ones above
  in 1: frozen 1000, REQUEST_TIME 1000
    in 2: frozen 2000, REQUEST_TIME 2000
      in 3: frozen 3000, REQUEST_TIME 3000
        in 4: frozen 4000, REQUEST_TIME 4000
          in 5: frozen 5000, REQUEST_TIME 5000
        back in 4: frozen 4000, REQUEST_TIME 4000
      back in 3: frozen 3000, REQUEST_TIME 3000
    back in 2: frozen 2000, REQUEST_TIME 2000
  back in 1: frozen 1000, REQUEST_TIME 1000
caught from 5 at frozen 100, REQUEST_TIME 100
-- return values pass through, the block may move the clock itself
array(1) {
  [0]=>
  string(%d) "real %d"
}
string(10) "frozen 100"
-- a travelling clock resumes as if the block had not been there, its time included
moved by the block's real time times 10, speed 10
-- from the real clock, back to it: the original REQUEST_TIME, hrtime() never back
inside: REQUEST_TIME 2000000000
bool(true)
bool(true)
bool(true)
-- a refused instant runs nothing

Warning: warpkit_run_frozen(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
bool(false)
bool(true)
%A
