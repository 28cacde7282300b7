--TEST--
Relative texts resolve in the zone of any kind of timezone object, and the default timezone stays as it was
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
set_error_handler(function ($no, $msg) { echo "unexpected: $msg\n"; return true; });
// 2012-03-04 22:30:00 UTC: already the 5th in +05:30 and Tokyo, still the 4th in EST and UTC.
warpkit_freeze(1330900200);
$zones = ['Asia/Tokyo', '+05:30', '-10:00', 'EST', 'UTC'];
foreach ($zones as $name) {
    $zone = new DateTimeZone($name);
    $row = [];
    foreach (['now', 'today', 'tomorrow', '+1 day', 'noon', '2012-01-01 00:00:00+09:00'] as $text) {
        $d = new DateTime($text, $zone);
        $i = date_create_immutable($text, $zone);
        $row[] = $d->format('Y-m-d H:i') === $i->format('Y-m-d H:i') ? $d->format('m-d H:i') : 'DISAGREE';
    }
    printf("%-10s %s (%s) default %s\n", $name, implode(' | ', $row), (new DateTime('', $zone))->getTimezone()->getName(), date_default_timezone_get());
}
?>
--EXPECT--
Asia/Tokyo 03-05 07:30 | 03-05 00:00 | 03-06 00:00 | 03-06 07:30 | 03-05 12:00 | 01-01 00:00 (Asia/Tokyo) default UTC
+05:30     03-05 04:00 | 03-05 00:00 | 03-06 00:00 | 03-06 04:00 | 03-05 12:00 | 01-01 00:00 (+05:30) default UTC
-10:00     03-04 12:30 | 03-04 00:00 | 03-05 00:00 | 03-05 12:30 | 03-04 12:00 | 01-01 00:00 (-10:00) default UTC
EST        03-04 17:30 | 03-04 00:00 | 03-05 00:00 | 03-05 17:30 | 03-04 12:00 | 01-01 00:00 (EST) default UTC
UTC        03-04 22:30 | 03-04 00:00 | 03-05 00:00 | 03-05 22:30 | 03-04 12:00 | 01-01 00:00 (UTC) default UTC
