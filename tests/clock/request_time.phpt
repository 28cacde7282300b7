--TEST--
$_SERVER['REQUEST_TIME'] follows freeze, travel and scale, and return puts it back
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
$start = $_SERVER['REQUEST_TIME'];
$copy = $_SERVER;

warpkit_travel(1330837567);
echo "travel: ", $_SERVER['REQUEST_TIME'], "\n";
warpkit_travel(1500000000);
echo "second travel: ", $_SERVER['REQUEST_TIME'], "\n";
usleep(1100000);
echo "does not advance between calls: ", $_SERVER['REQUEST_TIME'], "\n";
warpkit_freeze(42);
echo "freeze: ", $_SERVER['REQUEST_TIME'], "\n";
warpkit_scale(3);
echo "scale: ", $_SERVER['REQUEST_TIME'], "\n";
echo "copy taken before keeps its value: ", var_export($copy['REQUEST_TIME'] === $start, true), "\n";
warpkit_return();
echo "return: ", var_export($_SERVER['REQUEST_TIME'] === $start, true), "\n";
var_dump(warpkit_freeze(false), $_SERVER['REQUEST_TIME']);
warpkit_return();

unset($_SERVER['REQUEST_TIME']);
warpkit_freeze(777);
echo "inserted when missing: ", $_SERVER['REQUEST_TIME'], "\n";
warpkit_return();
echo "nothing saved to put back: ", $_SERVER['REQUEST_TIME'], "\n";

$_SERVER = 'not an array';
warpkit_freeze(888);
warpkit_return();
var_dump($_SERVER);
?>
--EXPECT--
travel: 1330837567
second travel: 1500000000
does not advance between calls: 1500000000
freeze: 42
scale: 42
copy taken before keeps its value: true
return: true
bool(true)
int(0)
inserted when missing: 777
nothing saved to put back: 777
string(12) "not an array"
