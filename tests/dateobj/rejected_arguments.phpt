--TEST--
Texts and arguments the host rejects are rejected exactly as the host does, with the default timezone untouched
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
function outcome(callable $f): string
{
    $errors = [];
    set_error_handler(function ($no, $msg) use (&$errors) { $errors[] = $msg; return true; });
    try {
        $r = $f();
        $out = is_object($r) ? get_class($r) : var_export($r, true);
    } catch (Throwable $e) {
        $out = get_class($e) . ': ' . $e->getMessage();
    }
    restore_error_handler();
    return $out . ($errors ? ' [' . implode('; ', $errors) . ']' : '') . ' tz=' . date_default_timezone_get();
}
$zone = new DateTimeZone('Asia/Tokyo');
$cases = [
    'new DateTime(garbage)' => function () { return new DateTime('garbage'); },
    'new DateTimeImmutable(garbage, zone)' => function () use ($zone) { return new DateTimeImmutable('garbage', $zone); },
    'date_create(garbage)' => function () { return date_create('garbage'); },
    'date_create_immutable(31 Febtober)' => function () use ($zone) { return date_create_immutable('31 Febtober', $zone); },
    'new DateTime([])' => function () { return new DateTime([]); },
    'new DateTimeImmutable(now, 5)' => function () { return new DateTimeImmutable('now', 5); },
    'new DateTime(now, stdClass)' => function () { return new DateTime('now', new stdClass); },
    'date_create([])' => function () { return date_create([]); },
    'date_create(now, 5)' => function () { return date_create('now', 5); },
    'createFromFormat(Y, zz)' => function () { return DateTime::createFromFormat('Y', 'zz'); },
    'createFromFormat([], 1)' => function () { return DateTimeImmutable::createFromFormat([], '1'); },
    'date_create_from_format(Y)' => function () { return date_create_from_format('Y'); },
    'new DateTime(a, null, 3)' => function () { return new DateTime('now', null, 3); },
];
foreach ([false, true] as $mocked) {
    echo $mocked ? "-- frozen\n" : "-- real\n";
    $mocked ? warpkit_freeze(1330837567) : warpkit_return();
    foreach ($cases as $label => $f) {
        echo $label, ': ', outcome($f), "\n";
    }
}
?>
--EXPECT--
-- real
new DateTime(garbage): Exception: DateTime::__construct(): Failed to parse time string (garbage) at position 0 (g): The timezone could not be found in the database tz=UTC
new DateTimeImmutable(garbage, zone): Exception: DateTimeImmutable::__construct(): Failed to parse time string (garbage) at position 0 (g): The timezone could not be found in the database tz=UTC
date_create(garbage): false tz=UTC
date_create_immutable(31 Febtober): false tz=UTC
new DateTime([]): TypeError: DateTime::__construct() expects parameter 1 to be string, array given tz=UTC
new DateTimeImmutable(now, 5): TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, int given tz=UTC
new DateTime(now, stdClass): TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, object given tz=UTC
date_create([]): false [date_create() expects parameter 1 to be string, array given] tz=UTC
date_create(now, 5): false [date_create() expects parameter 2 to be DateTimeZone, int given] tz=UTC
createFromFormat(Y, zz): false tz=UTC
createFromFormat([], 1): false [DateTimeImmutable::createFromFormat() expects parameter 1 to be string, array given] tz=UTC
date_create_from_format(Y): false [date_create_from_format() expects at least 2 parameters, 1 given] tz=UTC
new DateTime(a, null, 3): ArgumentCountError: DateTime::__construct() expects at most 2 parameters, 3 given tz=UTC
-- frozen
new DateTime(garbage): Exception: DateTime::__construct(): Failed to parse time string (garbage) at position 0 (g): The timezone could not be found in the database tz=UTC
new DateTimeImmutable(garbage, zone): Exception: DateTimeImmutable::__construct(): Failed to parse time string (garbage) at position 0 (g): The timezone could not be found in the database tz=UTC
date_create(garbage): false tz=UTC
date_create_immutable(31 Febtober): false tz=UTC
new DateTime([]): TypeError: DateTime::__construct() expects parameter 1 to be string, array given tz=UTC
new DateTimeImmutable(now, 5): TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, int given tz=UTC
new DateTime(now, stdClass): TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, object given tz=UTC
date_create([]): false [date_create() expects parameter 1 to be string, array given] tz=UTC
date_create(now, 5): false [date_create() expects parameter 2 to be DateTimeZone, int given] tz=UTC
createFromFormat(Y, zz): false tz=UTC
createFromFormat([], 1): false [DateTimeImmutable::createFromFormat() expects parameter 1 to be string, array given] tz=UTC
date_create_from_format(Y): false [date_create_from_format() expects at least 2 parameters, 1 given] tz=UTC
new DateTime(a, null, 3): ArgumentCountError: DateTime::__construct() expects at most 2 parameters, 3 given tz=UTC
