--TEST--
mktime and gmmktime fill the fields left out from the mock clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=America/New_York
error_reporting=-1
--FILE--
<?php
// 2012-03-04 05:06:07 UTC is 00:06:07 on the same day in New York (EST, -05:00).
warpkit_freeze(1330837567);
$fields = [0, 30, 15, 7, 20, 2001];
for ($n = 0; $n <= 6; $n++) {
    $args = array_slice($fields, 0, $n);
    printf("%d: mktime %s | gmmktime %s\n", $n,
        date('Y-m-d H:i:s', mktime(...$args)), gmdate('Y-m-d H:i:s', gmmktime(...$args)));
}
var_dump(mktime() === 1330837567, gmmktime(1, 2, 3) === gmmktime(1, 2, 3, 3, 4, 2012));
var_dump(mktime('x'));
warpkit_return();
var_dump(abs(mktime(12) - warpkit_orig_mktime(12)) <= 1);
?>
--EXPECTF--
Deprecated: mktime(): You should be using the time() function instead in %s on line %d

Deprecated: gmmktime(): You should be using the time() function instead in %s on line %d
0: mktime 2012-03-04 00:06:07 | gmmktime 2012-03-04 05:06:07
1: mktime 2012-03-04 00:06:07 | gmmktime 2012-03-04 00:06:07
2: mktime 2012-03-04 00:30:07 | gmmktime 2012-03-04 00:30:07
3: mktime 2012-03-04 00:30:15 | gmmktime 2012-03-04 00:30:15
4: mktime 2012-07-04 00:30:15 | gmmktime 2012-07-04 00:30:15
5: mktime 2012-07-20 00:30:15 | gmmktime 2012-07-20 00:30:15
6: mktime 2001-07-20 00:30:15 | gmmktime 2001-07-20 00:30:15

Deprecated: mktime(): You should be using the time() function instead in %s on line %d
bool(true)
bool(true)

Warning: mktime() expects parameter 1 to be int, string given in %s on line %d
bool(false)
bool(true)
