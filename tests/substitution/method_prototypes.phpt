--TEST--
DateTime's substituted methods stay the prototypes of the methods that override them
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--FILE--
<?php
class Mine extends DateTime {
    #[\ReturnTypeWillChange]
    public static function createFromFormat($format, $time, ?DateTimeZone $zone = null) {}
    public function __construct() { parent::__construct('@0'); }
}
class MineImmutable extends DateTimeImmutable {
    #[\ReturnTypeWillChange]
    public static function createFromFormat($format, $time, ?DateTimeZone $zone = null) {}
}
foreach ([['Mine', 'createFromFormat'], ['MineImmutable', 'createFromFormat']] as [$class, $method]) {
    $p = (new ReflectionMethod($class, $method))->getPrototype();
    echo "$class::$method overrides {$p->class}::{$p->name}\n";
}
echo (new Mine())->format('Y'), ' ', get_class(DateTime::createFromFormat('Y', '2000')), ' ', get_class(DateTimeImmutable::createFromFormat('Y', '2000')), "\n";
?>
--EXPECT--
Mine::createFromFormat overrides DateTime::createFromFormat
MineImmutable::createFromFormat overrides DateTimeImmutable::createFromFormat
1970 DateTime DateTimeImmutable
