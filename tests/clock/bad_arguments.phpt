--TEST--
Clock control refuses bad arguments and leaves the clock as it was
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
// Wrong argument counts are in bad_argument_counts.phpt.
$cases = [
    'string' => ['tomorrow'],
    'array' => [[]],
    'object of another class' => [new stdClass],
    'timezone object' => [new DateTimeZone('UTC')],
    'float NAN' => [NAN],
    'float INF' => [INF],
];
foreach (['warpkit_freeze', 'warpkit_travel', 'Warpkit::travel'] as $fn) {
    foreach ($cases as $label => $args) {
        warpkit_freeze(1000);
        $r = $fn(...$args);
        printf("%s(%s): %s, clock %d\n", $fn, $label, var_export($r, true), warpkit_time());
    }
}

echo "-- scale\n";
warpkit_freeze(5000);
// A factor of the wrong type, a fraction included, is refused by the engine's own argument check:
// a warning and false on 7.4, a TypeError or ArgumentCountError from 8.0.
foreach ([[-1], [PHP_INT_MIN], ['x'], [[]], [2.5], ['2.5'], []] as $args) {
    $warned = false;
    set_error_handler(function () use (&$warned) { $warned = true; return true; });
    try {
        $r = var_export(warpkit_scale(...$args), true);
    } catch (TypeError $e) {  // ArgumentCountError is one too
        $r = 'thrown';
    }
    restore_error_handler();
    $how = $r === 'thrown' || ($r === 'false' && $warned) ? 'refused by the argument check' : $r;
    printf("scale: %s, clock %d\n", $how, warpkit_time());
}
?>
--EXPECTF--
Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(string): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(array): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(object of another class): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(timezone object): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(float NAN): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(float INF): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(string): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(array): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(object of another class): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(timezone object): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(float NAN): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(float INF): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(string): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(array): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(object of another class): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(timezone object): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(float NAN): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(float INF): false, clock 1000
-- scale
scale: false, clock 5000
scale: false, clock 5000
scale: refused by the argument check, clock 5000
scale: refused by the argument check, clock 5000
scale: refused by the argument check, clock 5000
scale: refused by the argument check, clock 5000
scale: refused by the argument check, clock 5000
