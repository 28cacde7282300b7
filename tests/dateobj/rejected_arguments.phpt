--TEST--
Texts and arguments the host rejects are rejected exactly as the host does, with the default timezone untouched
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
// What a call answers, and whether the default timezone stayed.
function outcome(callable $f): string
{
    return warpkit_outcome($f) . ' tz=' . date_default_timezone_get();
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
// The host's own answer is what the module gives on the real clock (the host's handler itself);
// frozen, every case must answer exactly the same, message for message. The kind of refusal is
// printed version-neutrally: 7.4 warns and returns false where 8.x throws a TypeError.
function kind(string $outcome): string
{
    $outcome = warpkit_kind($outcome);
    if (preg_match('/^(Exception|DateMalformedStringException): (\\w+::__construct\\(\\): )?Failed to parse/', $outcome)) {
        return 'parse exception';
    }
    return $outcome;
}
warpkit_return();
$real = array_map('outcome', $cases);
warpkit_freeze(1330837567);
foreach ($cases as $label => $f) {
    $frozen = outcome($f);
    echo $label, ': ', $frozen === $real[$label] ? 'as the host, ' . kind($frozen) : "DIFFERS: {$real[$label]} | $frozen", "\n";
}
?>
--EXPECT--
new DateTime(garbage): as the host, parse exception
new DateTimeImmutable(garbage, zone): as the host, parse exception
date_create(garbage): as the host, false tz=UTC
date_create_immutable(31 Febtober): as the host, false tz=UTC
new DateTime([]): as the host, refused by the argument check
new DateTimeImmutable(now, 5): as the host, refused by the argument check
new DateTime(now, stdClass): as the host, refused by the argument check
date_create([]): as the host, refused by the argument check
date_create(now, 5): as the host, refused by the argument check
createFromFormat(Y, zz): as the host, false tz=UTC
createFromFormat([], 1): as the host, refused by the argument check
date_create_from_format(Y): as the host, refused by the argument check
new DateTime(a, null, 3): as the host, refused by the argument check
