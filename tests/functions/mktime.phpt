--TEST--
mktime and gmmktime fill the fields left out from the mock clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=America/New_York
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
// 2012-03-04 05:06:07 UTC is 00:06:07 on the same day in New York (EST, -05:00).
warpkit_freeze(1330837567);
$fields = [0, 30, 15, 7, 20, 2001];
for ($n = 1; $n <= 6; $n++) {
    $args = array_slice($fields, 0, $n);
    printf("%d: mktime %s | gmmktime %s\n", $n,
        date('Y-m-d H:i:s', mktime(...$args)), gmdate('Y-m-d H:i:s', gmmktime(...$args)));
}
// No argument at all: 7.4 deprecates it and answers the (mocked) now, 8.x refuses it.
$none = warpkit_outcome(function () { return mktime(); });
$as_host = PHP_VERSION_ID >= 80000 ? warpkit_kind($none) === 'refused by the argument check'
    : $none === '1330837567 [mktime(): You should be using the time() function instead]';
echo 'mktime(): ', $as_host ? 'as the host' : $none, "\n";
var_dump(gmmktime(1, 2, 3) === gmmktime(1, 2, 3, 3, 4, 2012));
echo "mktime('x'): ", warpkit_kind(warpkit_outcome(function () { return mktime('x'); })), "\n";
warpkit_return();
var_dump(abs(mktime(12) - warpkit_orig_mktime(12)) <= 1);
?>
--EXPECT--
1: mktime 2012-03-04 00:06:07 | gmmktime 2012-03-04 00:06:07
2: mktime 2012-03-04 00:30:07 | gmmktime 2012-03-04 00:30:07
3: mktime 2012-03-04 00:30:15 | gmmktime 2012-03-04 00:30:15
4: mktime 2012-07-04 00:30:15 | gmmktime 2012-07-04 00:30:15
5: mktime 2012-07-20 00:30:15 | gmmktime 2012-07-20 00:30:15
6: mktime 2001-07-20 00:30:15 | gmmktime 2001-07-20 00:30:15
mktime(): as the host
bool(true)
mktime('x'): refused by the argument check
bool(true)
