--TEST--
With warpkit.sync_request_time=0 $_SERVER['REQUEST_TIME'] never changes
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
warpkit.sync_request_time=0
--FILE--
<?php
$start = $_SERVER['REQUEST_TIME'];
warpkit_freeze(42);
warpkit_travel(1330837567);
warpkit_scale(5);
var_dump(warpkit_time() >= 1330837567, $_SERVER['REQUEST_TIME'] === $start);
warpkit_return();
var_dump($_SERVER['REQUEST_TIME'] === $start);
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
