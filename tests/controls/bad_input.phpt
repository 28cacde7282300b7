--TEST--
The new controls refuse bad input with their warning and false, or the engine's own argument check, and leave the clock as it was
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
$cases = [
    "shift('tomorrow at noonish')" => function () { return warpkit_shift('tomorrow at noonish'); },
    "shift('P1DT')" => function () { return warpkit_shift('P1DT'); },
    "shift('')" => function () { return warpkit_shift(''); },
    'shift(NAN)' => function () { return warpkit_shift(NAN); },
    'shift(INF)' => function () { return warpkit_shift(-INF); },
    'shift(1e300)' => function () { return warpkit_shift(1e300); },
    'shift(null)' => function () { return warpkit_shift(null); },
    'shift(true)' => function () { return warpkit_shift(true); },
    'shift([])' => function () { return warpkit_shift([]); },
    'shift(DateTimeZone)' => function () { return warpkit_shift(new DateTimeZone('UTC')); },
    'speed(-0.5)' => function () { return warpkit_speed(-0.5); },
    'speed(NAN)' => function () { return warpkit_speed(NAN); },
    'speed(INF)' => function () { return warpkit_speed(INF); },
    'tick(-1)' => function () { return warpkit_tick(-1); },
    'tick(INF)' => function () { return warpkit_tick(INF); },
    'run_frozen("tomorrow", f)' => function () { return warpkit_run_frozen('tomorrow', function () { echo "RAN\n"; }); },
    'run_travelling(stdClass, f)' => function () { return warpkit_run_travelling(new stdClass, function () { echo "RAN\n"; }); },
    // The engine's own checks: a TypeError or ArgumentCountError from 8.0, a warning before.
    "speed('fast')" => function () { return warpkit_speed('fast'); },
    'tick([])' => function () { return warpkit_tick([]); },
    'shift()' => function () { return warpkit_shift(); },
    'state(1)' => function () { return warpkit_state(1); },
    'run_frozen(1, not callable)' => function () { return warpkit_run_frozen(1, 'no such function'); },
    'run_frozen(1)' => function () { return warpkit_run_frozen(1); },
];
foreach ($cases as $label => $f) {
    warpkit_freeze(1000);
    warpkit_tick(0);
    $before = warpkit_state();
    $outcome = warpkit_outcome($f);
    printf("%-28s %s%s\n", $label, warpkit_kind($outcome), warpkit_state() === $before ? '' : ', CLOCK MOVED');
}
?>
--EXPECT--
shift('tomorrow at noonish') false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift('P1DT')                false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift('')                    false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(NAN)                   false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(INF)                   false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(1e300)                 false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(null)                  false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(true)                  false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift([])                    false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
shift(DateTimeZone)          false [warpkit_shift(): This function accepts seconds (int|float), an interval text or a DateInterval.]
speed(-0.5)                  false [warpkit_speed(): This function accepts a finite speed of zero or more.]
speed(NAN)                   false [warpkit_speed(): This function accepts a finite speed of zero or more.]
speed(INF)                   false [warpkit_speed(): This function accepts a finite speed of zero or more.]
tick(-1)                     false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.]
tick(INF)                    false [warpkit_tick(): This function accepts a step of 0 to 9223372036854.775807 seconds.]
run_frozen("tomorrow", f)    false [warpkit_run_frozen(): This function accepts either (DateTimeInterface) OR (int) as arguments.]
run_travelling(stdClass, f)  false [warpkit_run_travelling(): This function accepts either (DateTimeInterface) OR (int) as arguments.]
speed('fast')                refused by the argument check
tick([])                     refused by the argument check
shift()                      refused by the argument check
state(1)                     refused by the argument check
run_frozen(1, not callable)  refused by the argument check
run_frozen(1)                refused by the argument check
