--TEST--
Every control in every clock state: where the clock is after it, and what warpkit_state() says
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=Europe/Paris
error_reporting=-1
--FILE--
<?php
const AT = 1000000000;  // 2001-09-09 03:46:40 in Paris

// The state in one line: mode, instant against the start (or, on the real clock, against real
// time) to a tenth of a second, speed and tick: a travelling clock moves on with the real time the
// control itself takes, a few milliseconds on a loaded machine or while the JIT compiles.
function shown(float $from): string
{
    $s = warpkit_state();
    $at = $s['timestamp'] + $s['microseconds'] / 1e6;
    $from = $s['mode'] === 'real' ? warpkit_orig_microtime(true) : $from;
    return sprintf('%s %+.1f x%s tick %s', $s['mode'], round($at - $from, 1), $s['speed'], $s['tick']);
}

$states = [
    'real' => function () { warpkit_return(); },
    'frozen' => function () { warpkit_freeze(AT); },
    'travelling' => function () { warpkit_travel(AT); },
    'travelling x0.25' => function () { warpkit_travel(AT); warpkit_speed(0.25); },
    'travelling x0' => function () { warpkit_travel(AT); warpkit_scale(0); },
];
$controls = [
    'shift(90)' => function () { return warpkit_shift(90); },
    'shift(-1.5)' => function () { return warpkit_shift(-1.5); },
    "shift('P1D')" => function () { return warpkit_shift('P1D'); },
    "shift('+1 month')" => function () { return warpkit_shift('+1 month'); },
    'shift(DateInterval PT1H)' => function () { return warpkit_shift(new DateInterval('PT1H')); },
    'Warpkit::shift(60)' => function () { return Warpkit::shift(60); },
    'speed(2.5)' => function () { return warpkit_speed(2.5); },
    'speed(0)' => function () { return warpkit_speed(0); },
    'tick(0.5), two reads' => function () { $r = warpkit_tick(0.5); time(); time(); return $r; },
    'run_frozen(5000)' => function () { return warpkit_run_frozen(5000, function () { return shown(5000); }); },
    'run_travelling(5000)' => function () { return warpkit_run_travelling(5000, function () { return shown(5000); }); },
    'Warpkit::runFrozen(DateTime)' => function () {
        return Warpkit::runFrozen(DateTimeImmutable::createFromFormat('U.u', '7000.500000'), function () { return shown(7000); });
    },
];
foreach ($states as $state => $enter) {
    $from = function () use ($state) { return $state === 'real' ? warpkit_orig_microtime(true) : AT; };
    echo "-- $state: ", (function () use ($enter, $from) { warpkit_speed(1); warpkit_tick(0); $enter(); return shown($from()); })(), "\n";
    foreach ($controls as $label => $control) {
        warpkit_speed(1);
        warpkit_tick(0);
        $enter();
        $base = $from();
        $result = $control();
        printf("%-28s %-40s => %s\n", $label, is_string($result) ? "inside: $result" : var_export($result, true), shown($base));
    }
}
warpkit_tick(0);
warpkit_return();
?>
--EXPECTF--
-- real: real +0.0 x1 tick 0
shift(90)                    true                                     => travelling +90.0 x1 tick 0
shift(-1.5)                  true                                     => travelling -1.5 x1 tick 0
shift('P1D')                 true                                     => travelling +86400.0 x1 tick 0
shift('+1 month')            true                                     => travelling +%s x1 tick 0
shift(DateInterval PT1H)     true                                     => travelling +3600.0 x1 tick 0
Warpkit::shift(60)           true                                     => travelling +60.0 x1 tick 0
speed(2.5)                   true                                     => travelling +0.0 x2.5 tick 0
speed(0)                     true                                     => travelling +0.0 x0 tick 0
tick(0.5), two reads         true                                     => real +0.0 x1 tick 0.5
run_frozen(5000)             inside: frozen +0.0 x1 tick 0            => real +0.0 x1 tick 0
run_travelling(5000)         inside: travelling +0.0 x1 tick 0        => real +0.0 x1 tick 0
Warpkit::runFrozen(DateTime) inside: frozen +0.5 x1 tick 0            => real +0.0 x1 tick 0
-- frozen: frozen +0.0 x1 tick 0
shift(90)                    true                                     => frozen +90.0 x1 tick 0
shift(-1.5)                  true                                     => frozen -1.5 x1 tick 0
shift('P1D')                 true                                     => frozen +86400.0 x1 tick 0
shift('+1 month')            true                                     => frozen +2592000.0 x1 tick 0
shift(DateInterval PT1H)     true                                     => frozen +3600.0 x1 tick 0
Warpkit::shift(60)           true                                     => frozen +60.0 x1 tick 0
speed(2.5)                   true                                     => travelling +0.0 x2.5 tick 0
speed(0)                     true                                     => travelling +0.0 x0 tick 0
tick(0.5), two reads         true                                     => frozen +1.0 x1 tick 0.5
run_frozen(5000)             inside: frozen +0.0 x1 tick 0            => frozen +0.0 x1 tick 0
run_travelling(5000)         inside: travelling +0.0 x1 tick 0        => frozen +0.0 x1 tick 0
Warpkit::runFrozen(DateTime) inside: frozen +0.5 x1 tick 0            => frozen +0.0 x1 tick 0
-- travelling: travelling +0.0 x1 tick 0
shift(90)                    true                                     => travelling +90.0 x1 tick 0
shift(-1.5)                  true                                     => travelling -1.5 x1 tick 0
shift('P1D')                 true                                     => travelling +86400.0 x1 tick 0
shift('+1 month')            true                                     => travelling +%s x1 tick 0
shift(DateInterval PT1H)     true                                     => travelling +3600.0 x1 tick 0
Warpkit::shift(60)           true                                     => travelling +60.0 x1 tick 0
speed(2.5)                   true                                     => travelling +0.0 x2.5 tick 0
speed(0)                     true                                     => travelling +0.0 x0 tick 0
tick(0.5), two reads         true                                     => travelling +0.0 x1 tick 0.5
run_frozen(5000)             inside: frozen +0.0 x1 tick 0            => travelling +0.0 x1 tick 0
run_travelling(5000)         inside: travelling +0.0 x1 tick 0        => travelling +0.0 x1 tick 0
Warpkit::runFrozen(DateTime) inside: frozen +0.5 x1 tick 0            => travelling +0.0 x1 tick 0
-- travelling x0.25: travelling +0.0 x0.25 tick 0
shift(90)                    true                                     => travelling +90.0 x0.25 tick 0
shift(-1.5)                  true                                     => travelling -1.5 x0.25 tick 0
shift('P1D')                 true                                     => travelling +86400.0 x0.25 tick 0
shift('+1 month')            true                                     => travelling +2592000.0 x0.25 tick 0
shift(DateInterval PT1H)     true                                     => travelling +3600.0 x0.25 tick 0
Warpkit::shift(60)           true                                     => travelling +60.0 x0.25 tick 0
speed(2.5)                   true                                     => travelling +0.0 x2.5 tick 0
speed(0)                     true                                     => travelling +0.0 x0 tick 0
tick(0.5), two reads         true                                     => travelling +0.0 x0.25 tick 0.5
run_frozen(5000)             inside: frozen +0.0 x0.25 tick 0         => travelling +0.0 x0.25 tick 0
run_travelling(5000)         inside: travelling +0.0 x0.25 tick 0     => travelling +0.0 x0.25 tick 0
Warpkit::runFrozen(DateTime) inside: frozen +0.5 x0.25 tick 0         => travelling +0.0 x0.25 tick 0
-- travelling x0: travelling +0.0 x0 tick 0
shift(90)                    true                                     => travelling +90.0 x0 tick 0
shift(-1.5)                  true                                     => travelling -1.5 x0 tick 0
shift('P1D')                 true                                     => travelling +86400.0 x0 tick 0
shift('+1 month')            true                                     => travelling +2592000.0 x0 tick 0
shift(DateInterval PT1H)     true                                     => travelling +3600.0 x0 tick 0
Warpkit::shift(60)           true                                     => travelling +60.0 x0 tick 0
speed(2.5)                   true                                     => travelling +0.0 x2.5 tick 0
speed(0)                     true                                     => travelling +0.0 x0 tick 0
tick(0.5), two reads         true                                     => travelling +0.0 x0 tick 0.5
run_frozen(5000)             inside: frozen +0.0 x0 tick 0            => travelling +0.0 x0 tick 0
run_travelling(5000)         inside: travelling +0.0 x0 tick 0        => travelling +0.0 x0 tick 0
Warpkit::runFrozen(DateTime) inside: frozen +0.5 x0 tick 0            => travelling +0.0 x0 tick 0
