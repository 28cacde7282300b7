--TEST--
new DateTime, new DateTimeImmutable, date_create and date_create_immutable build at the mocked instant
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
$tokyo = new DateTimeZone('Asia/Tokyo');
$cases = [
    ['now', null],
    ['', null],
    ['+1 day', null],
    ['+1 hour', null],
    ['tomorrow', null],
    ['today', $tokyo],
    ['now', $tokyo],
    ['2012-01-01 00:00:00+09:00', null],
    ['2012-01-01 00:00:00+09:00', $tokyo],
    ['2000-06-15 12:00:00.25', null],
    ['@86400', null],
];
$builders = [
    'new DateTime' => function ($t, $z) { return $z ? new DateTime($t, $z) : new DateTime($t); },
    'new DateTimeImmutable' => function ($t, $z) { return $z ? new DateTimeImmutable($t, $z) : new DateTimeImmutable($t); },
    'date_create' => function ($t, $z) { return $z ? date_create($t, $z) : date_create($t); },
    'date_create_immutable' => function ($t, $z) { return $z ? date_create_immutable($t, $z) : date_create_immutable($t); },
];

// 2012-03-04 05:06:07.5 UTC is 14:06:07.5 the same day in Tokyo.
warpkit_freeze(new DateTime('2012-03-04 05:06:07.500000'));
foreach ($cases as [$text, $zone]) {
    $seen = [];
    foreach ($builders as $name => $build) {
        $d = $build($text, $zone);
        $seen[get_class($d) . ' ' . $d->format('Y-m-d H:i:s.u T')][] = $name;
    }
    printf("%-28s %s\n", var_export($text, true) . ($zone ? ' Tokyo' : ''), count($seen) === 2 ? 'agree' : 'DISAGREE');
    foreach ($seen as $what => $names) {
        echo '    ', $what, "\n";
    }
}
echo 'no arguments: ', (new DateTime())->format('Y-m-d H:i:s.u'), ' ', date_create_immutable()->format('H:i:s.u'), "\n";
echo 'default timezone: ', date_default_timezone_get(), "\n";

echo "-- travelling\n";
warpkit_travel(1330837567);
$d = new DateTime('+1 day');
echo abs($d->getTimestamp() - (1330837567 + 86400)) <= 5 ? 'ok' : 'off', "\n";

echo "-- real clock\n";
warpkit_return();
$r = warpkit_orig_time();
foreach ($builders as $name => $build) {
    $d = $build('+1 day', null);
    echo $name, ': ', abs($d->getTimestamp() - ($r + 86400)) <= 5 ? 'real' : 'off', "\n";
}
?>
--EXPECT--
'now'                        agree
    DateTime 2012-03-04 05:06:07.500000 UTC
    DateTimeImmutable 2012-03-04 05:06:07.500000 UTC
''                           agree
    DateTime 2012-03-04 05:06:07.500000 UTC
    DateTimeImmutable 2012-03-04 05:06:07.500000 UTC
'+1 day'                     agree
    DateTime 2012-03-05 05:06:07.500000 UTC
    DateTimeImmutable 2012-03-05 05:06:07.500000 UTC
'+1 hour'                    agree
    DateTime 2012-03-04 06:06:07.500000 UTC
    DateTimeImmutable 2012-03-04 06:06:07.500000 UTC
'tomorrow'                   agree
    DateTime 2012-03-05 00:00:00.000000 UTC
    DateTimeImmutable 2012-03-05 00:00:00.000000 UTC
'today' Tokyo                agree
    DateTime 2012-03-04 00:00:00.000000 JST
    DateTimeImmutable 2012-03-04 00:00:00.000000 JST
'now' Tokyo                  agree
    DateTime 2012-03-04 14:06:07.500000 JST
    DateTimeImmutable 2012-03-04 14:06:07.500000 JST
'2012-01-01 00:00:00+09:00'  agree
    DateTime 2012-01-01 00:00:00.000000 GMT+0900
    DateTimeImmutable 2012-01-01 00:00:00.000000 GMT+0900
'2012-01-01 00:00:00+09:00' Tokyo agree
    DateTime 2012-01-01 00:00:00.000000 GMT+0900
    DateTimeImmutable 2012-01-01 00:00:00.000000 GMT+0900
'2000-06-15 12:00:00.25'     agree
    DateTime 2000-06-15 12:00:00.250000 UTC
    DateTimeImmutable 2000-06-15 12:00:00.250000 UTC
'@86400'                     agree
    DateTime 1970-01-02 00:00:00.000000 GMT+0000
    DateTimeImmutable 1970-01-02 00:00:00.000000 GMT+0000
no arguments: 2012-03-04 05:06:07.500000 05:06:07.500000
default timezone: UTC
-- travelling
ok
-- real clock
new DateTime: real
new DateTimeImmutable: real
date_create: real
date_create_immutable: real
