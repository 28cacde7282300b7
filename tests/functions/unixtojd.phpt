--TEST--
unixtojd defaults to the mocked day when ext/calendar is loaded
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['calendar' => true]); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
warpkit_freeze(1330837567);
var_dump(unixtojd(), unixtojd(86400 * 365), warpkit_unixtojd(), function_exists('warpkit_orig_unixtojd'));
// The host reads 0 as "now": while mocked that is the mocked now, never the real clock.
var_dump(unixtojd(0), unixtojd(null));
warpkit_freeze(0);
var_dump(unixtojd(), unixtojd(0));
warpkit_return();
var_dump(unixtojd() === warpkit_orig_unixtojd(), unixtojd(0) === warpkit_orig_unixtojd(0));
?>
--EXPECT--
int(2455991)
int(2440953)
int(2455991)
bool(true)
int(2455991)
int(2455991)
int(2440588)
int(2440588)
bool(true)
bool(true)
