--TEST--
unixtojd defaults to the mocked day when ext/calendar is loaded
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false, 'calendar' => true]); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
warpkit_freeze(1330837567);
var_dump(unixtojd(), unixtojd(86400 * 365), warpkit_unixtojd(), function_exists('warpkit_orig_unixtojd'));
// 7.4 reads 0 (and null) as "now", 8.x only null: that "now" is the mocked one.
var_dump(unixtojd(0) === (PHP_VERSION_ID >= 80000 ? 2440588 : 2455991), unixtojd(null));
// Instants the host itself answers at: the day before the epoch, and 1900.
foreach ([0, -1, -2208988800] as $t) {
    warpkit_freeze($t);
    var_dump(unixtojd());
}
warpkit_return();
var_dump(unixtojd() === warpkit_orig_unixtojd(), unixtojd(0) === warpkit_orig_unixtojd(0));
?>
--EXPECT--
int(2455991)
int(2440953)
int(2455991)
bool(true)
bool(true)
int(2455991)
int(2440588)
int(2440587)
int(2415021)
bool(true)
bool(true)
