--TEST--
warpkit_freeze stops the clock at an integer or a date object's instant
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
var_dump(warpkit_freeze(1330837567), warpkit_time());
usleep(300000);
var_dump(warpkit_time(), warpkit_microtime());

warpkit_freeze(new DateTime('2012-01-01 00:00:00.123456 UTC'));
var_dump(warpkit_time());
printf("%.6F\n", warpkit_microtime(true));

warpkit_freeze(new DateTimeImmutable('1969-12-31 23:59:59.5', new DateTimeZone('Asia/Tokyo')));
var_dump(warpkit_time(), warpkit_microtime());

var_dump(warpkit_freeze(0), warpkit_time());
var_dump(Warpkit::freeze(86400), warpkit_time(), Warpkit::return());
var_dump(abs(warpkit_time() - time()) <= 2);
?>
--EXPECT--
bool(true)
int(1330837567)
int(1330837567)
string(21) "0.00000000 1330837567"
int(1325376000)
1325376000.123456
int(-32401)
string(17) "0.50000000 -32401"
bool(true)
int(0)
bool(true)
int(86400)
bool(true)
bool(true)
