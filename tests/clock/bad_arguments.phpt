--TEST--
Clock control refuses bad arguments and leaves the clock as it was
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
$cases = [
    'no argument' => [],
    'two arguments' => [1, 2],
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
foreach ([[-1], [PHP_INT_MIN], ['x'], [[]], []] as $args) {
    $r = warpkit_scale(...$args);
    printf("scale: %s, clock %d\n", var_export($r, true), warpkit_time());
}
?>
--EXPECTF--
Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(no argument): false, clock 1000

Warning: warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_freeze(two arguments): false, clock 1000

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
warpkit_travel(no argument): false, clock 1000

Warning: warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
warpkit_travel(two arguments): false, clock 1000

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
Warpkit::travel(no argument): false, clock 1000

Warning: Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments. in %s on line %d
Warpkit::travel(two arguments): false, clock 1000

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

Warning: warpkit_scale() expects parameter 1 to be int, string given in %s on line %d
scale: false, clock 5000

Warning: warpkit_scale() expects parameter 1 to be int, array given in %s on line %d
scale: false, clock 5000

Warning: warpkit_scale() expects exactly 1 parameter, 0 given in %s on line %d
scale: false, clock 5000
