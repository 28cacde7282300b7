--TEST--
With warpkit.func_override=0 nothing is substituted, while the warpkit_ functions still follow the mock clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
warpkit.func_override=0
--FILE--
<?php
warpkit_freeze(1330837567);
var_dump(function_exists('warpkit_orig_time'), method_exists('DateTime', 'warpkit_orig___construct'));
var_dump(abs(time() - (int) microtime(true)) <= 1 && time() > 1330837567);
var_dump(warpkit_time(), warpkit_date('Y-m-d'), warpkit_microtime(), warpkit_date_create()->format('Y-m-d H:i:s'));
var_dump((new WarpkitDateTime('+1 day'))->format('Y-m-d H:i:s'), (new DateTime())->format('Y') !== '2012');
var_dump(WarpkitDateTime::createFromFormat('Y', '2000')->format('Y-m-d H:i:s'));
var_dump(abs((new WarpkitOrigDateTime())->getTimestamp() - (int) microtime(true)) <= 1);
?>
--EXPECT--
bool(false)
bool(false)
bool(true)
int(1330837567)
string(10) "2012-03-04"
string(21) "0.00000000 1330837567"
string(19) "2012-03-04 05:06:07"
string(19) "2012-03-05 05:06:07"
bool(true)
string(19) "2000-03-04 05:06:07"
bool(true)
