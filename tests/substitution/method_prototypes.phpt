--TEST--
While DateTime's methods are substituted, the methods that override them still find their prototypes
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--FILE--
<?php
class Mine extends DateTime {
    public static function createFromFormat($format, $time, ?DateTimeZone $zone = null) {}
}
class MineImmutable extends DateTimeImmutable {
    public static function createFromFormat($format, $time, ?DateTimeZone $zone = null) {}
}
foreach ([['Mine', 'createFromFormat'], ['MineImmutable', 'createFromFormat'],
          ['WarpkitDateTime', 'createFromFormat'], ['WarpkitDateTimeImmutable', 'createFromFormat']] as [$class, $method]) {
    $p = (new ReflectionMethod($class, $method))->getPrototype();
    echo "$class::$method overrides {$p->class}::{$p->name}\n";
}
echo get_class(DateTime::createFromFormat('Y', '2000')), ' ', get_class(DateTimeImmutable::createFromFormat('Y', '2000')), "\n";
?>
--EXPECT--
Mine::createFromFormat overrides DateTime::createFromFormat
MineImmutable::createFromFormat overrides DateTimeImmutable::createFromFormat
WarpkitDateTime::createFromFormat overrides DateTime::createFromFormat
WarpkitDateTimeImmutable::createFromFormat overrides DateTimeImmutable::createFromFormat
DateTime DateTimeImmutable
