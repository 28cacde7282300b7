--TEST--
Without ext/calendar unixtojd is not substituted and warpkit_unixtojd finds no original
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['calendar' => false]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
var_dump(function_exists('unixtojd'), function_exists('warpkit_orig_unixtojd'), function_exists('warpkit_unixtojd'));
var_dump(warpkit_unixtojd());
echo "still running\n";
?>
--EXPECT--
bool(false)
bool(false)
bool(true)
NULL
still running
