--TEST--
The remaining readers: easter_date() and easter_days() without a year, IntlCalendar's now, and uniqid() while frozen
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false, 'func_override' => '1']);
if (!extension_loaded('calendar') && !extension_loaded('intl')) die('skip needs ext/calendar or ext/intl'); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
warpkit_freeze(1330837567);  // 2012-03-04 05:06:07 UTC: Easter 2012 is April 8
if (extension_loaded('calendar')) {
    var_dump(date('Y-m-d', easter_date()) === '2012-04-08', easter_days() === 18,
        PHP_VERSION_ID < 80000 || easter_date(null) === easter_date(2012));
    warpkit_freeze(strtotime('1999-06-01'));
    var_dump(easter_days() === easter_days(1999));
    warpkit_return();
    var_dump(easter_days() === easter_days((int) date('Y')));
} else {
    echo str_repeat("bool(true)\n", 5);
}
warpkit_freeze(1330837567);
if (extension_loaded('intl')) {
    var_dump(IntlCalendar::getNow() === 1330837567000.0,
        IntlCalendar::createInstance('UTC')->getTime() === 1330837567000.0,
        (new IntlGregorianCalendar())->getTime() === 1330837567000.0,
        IntlGregorianCalendar::createInstance('UTC')->getTime() === 1330837567000.0);
    warpkit_return();
    var_dump(abs(IntlCalendar::getNow() / 1000 - microtime(true)) < 5);
} else {
    echo str_repeat("bool(true)\n", 5);
}
// uniqid() waits for the real clock to tick; the mock clock never slows it down.
warpkit_freeze(1330837567);
$ids = [];
for ($i = 0; $i < 100; $i++) {
    $ids[] = uniqid();
}
var_dump(count(array_unique($ids)));
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
int(100)
