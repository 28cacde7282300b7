--TEST--
createFromFormat fills the fields a format leaves out from the mock clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
$cases = [
    ['Y-m-d', '2000-01-01'],
    ['H:i', '10:20'],
    ['!Y-m-d', '2000-01-01'],
    ['|H', '10'],
    ['Y-m-d|', '2000-01-01'],
    ['Y', '2000'],
    ['Y-m-d \h', '2000-01-01 h'],      // an escaped letter is a literal, not an hour
    ['\H\i Y', 'Hi 1999'],
    ['U', '86400'],
    ['Y-m-d H:i:s.u', '2001-02-03 04:05:06.654321'],
];
$creators = [
    'DateTime::createFromFormat' => function ($f, $t, $z) { return DateTime::createFromFormat($f, $t, $z); },
    'date_create_from_format' => function ($f, $t, $z) { return date_create_from_format($f, $t, $z); },
    'DateTimeImmutable::createFromFormat' => function ($f, $t, $z) { return DateTimeImmutable::createFromFormat($f, $t, $z); },
    'date_create_immutable_from_format' => function ($f, $t, $z) { return date_create_immutable_from_format($f, $t, $z); },
];

warpkit_freeze(new DateTime('2012-03-04 05:06:07.500000'));
foreach ([null, new DateTimeZone('Asia/Tokyo')] as $zone) {
    echo $zone ? "-- frozen, Asia/Tokyo\n" : "-- frozen\n";
    foreach ($cases as [$format, $text]) {
        $seen = [];
        foreach ($creators as $name => $create) {
            $d = $create($format, $text, $zone);
            $seen[get_class($d) . ' ' . $d->format('Y-m-d H:i:s.u T')] = true;
        }
        printf("%-16s %s\n", $format, implode(' | ', array_keys($seen)));
    }
}
echo 'default timezone: ', date_default_timezone_get(), "\n";

echo "-- travelling\n";
warpkit_travel(1330837567);
$d = DateTime::createFromFormat('Y', '1990');
echo $d->format('Y-m-d'), ' ', abs($d->getTimestamp() - mktime(5, 6, 7, 3, 4, 1990)) <= 5 ? 'ok' : 'off', "\n";

echo "-- real clock: the host's own results\n";
warpkit_return();
foreach ($cases as [$format, $text]) {
    $ours = DateTime::createFromFormat($format, $text);
    $host = warpkit_orig_date_create_from_format($format, $text);
    if (abs($ours->getTimestamp() - $host->getTimestamp()) > 2 || $ours->getTimezone()->getName() !== $host->getTimezone()->getName()) {
        echo "$format differs\n";
    }
}
echo "done\n";
?>
--EXPECT--
-- frozen
Y-m-d            DateTime 2000-01-01 05:06:07.000000 UTC | DateTimeImmutable 2000-01-01 05:06:07.000000 UTC
H:i              DateTime 2012-03-04 10:20:00.000000 UTC | DateTimeImmutable 2012-03-04 10:20:00.000000 UTC
!Y-m-d           DateTime 2000-01-01 00:00:00.000000 UTC | DateTimeImmutable 2000-01-01 00:00:00.000000 UTC
|H               DateTime 1970-01-01 10:00:00.000000 UTC | DateTimeImmutable 1970-01-01 10:00:00.000000 UTC
Y-m-d|           DateTime 2000-01-01 00:00:00.000000 UTC | DateTimeImmutable 2000-01-01 00:00:00.000000 UTC
Y                DateTime 2000-03-04 05:06:07.000000 UTC | DateTimeImmutable 2000-03-04 05:06:07.000000 UTC
Y-m-d \h         DateTime 2000-01-01 05:06:07.000000 UTC | DateTimeImmutable 2000-01-01 05:06:07.000000 UTC
\H\i Y           DateTime 1999-03-04 05:06:07.000000 UTC | DateTimeImmutable 1999-03-04 05:06:07.000000 UTC
U                DateTime 1970-01-02 00:00:00.000000 GMT+0000 | DateTimeImmutable 1970-01-02 00:00:00.000000 GMT+0000
Y-m-d H:i:s.u    DateTime 2001-02-03 04:05:06.654321 UTC | DateTimeImmutable 2001-02-03 04:05:06.654321 UTC
-- frozen, Asia/Tokyo
Y-m-d            DateTime 2000-01-01 14:06:07.000000 JST | DateTimeImmutable 2000-01-01 14:06:07.000000 JST
H:i              DateTime 2012-03-04 10:20:00.000000 JST | DateTimeImmutable 2012-03-04 10:20:00.000000 JST
!Y-m-d           DateTime 2000-01-01 00:00:00.000000 JST | DateTimeImmutable 2000-01-01 00:00:00.000000 JST
|H               DateTime 1970-01-01 10:00:00.000000 JST | DateTimeImmutable 1970-01-01 10:00:00.000000 JST
Y-m-d|           DateTime 2000-01-01 00:00:00.000000 JST | DateTimeImmutable 2000-01-01 00:00:00.000000 JST
Y                DateTime 2000-03-04 14:06:07.000000 JST | DateTimeImmutable 2000-03-04 14:06:07.000000 JST
Y-m-d \h         DateTime 2000-01-01 14:06:07.000000 JST | DateTimeImmutable 2000-01-01 14:06:07.000000 JST
\H\i Y           DateTime 1999-03-04 14:06:07.000000 JST | DateTimeImmutable 1999-03-04 14:06:07.000000 JST
U                DateTime 1970-01-02 00:00:00.000000 GMT+0000 | DateTimeImmutable 1970-01-02 00:00:00.000000 GMT+0000
Y-m-d H:i:s.u    DateTime 2001-02-03 04:05:06.654321 JST | DateTimeImmutable 2001-02-03 04:05:06.654321 JST
default timezone: UTC
-- travelling
1990-03-04 ok
-- real clock: the host's own results
done
