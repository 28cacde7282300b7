--TEST--
REQUEST_TIME and REQUEST_TIME_FLOAT keep following the clock after a script took $_SERVER by reference
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
precision=17
--FILE--
<?php
$start = $_SERVER['REQUEST_TIME'];
function by_reference() { end($_SERVER); reset($_SERVER); }
by_reference();
$r = &$_SERVER;
warpkit_freeze(DateTime::createFromFormat('U.u', '42.500000'));
var_dump($_SERVER['REQUEST_TIME'], $_SERVER['REQUEST_TIME_FLOAT'], $r['REQUEST_TIME']);
warpkit_travel(1000);
var_dump($r['REQUEST_TIME'], $r['REQUEST_TIME_FLOAT']);
warpkit_return();
var_dump($_SERVER['REQUEST_TIME'] === $start, (int) $_SERVER['REQUEST_TIME_FLOAT'] === $start);
?>
--EXPECT--
int(42)
float(42.5)
int(42)
int(1000)
float(1000)
bool(true)
bool(true)
