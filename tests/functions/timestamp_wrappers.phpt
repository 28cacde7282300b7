--TEST--
Functions taking an optional timestamp default to the mock clock and pass explicit ones through
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
$cases = [
    ['date', ['Y-m-d H:i:s']],
    ['date', ['Y-m-d H:i:s', 0]],
    ['gmdate', ['D, d M Y H:i:s']],
    ['gmdate', ['D, d M Y H:i:s', 86400]],
    ['idate', ['Y']],
    ['idate', ['Y', 0]],
    ['getdate', []],
    ['getdate', [0]],
    ['localtime', []],
    ['localtime', [0]],
    ['localtime', [0, true]],
    ['strtotime', ['+1 day']],
    ['strtotime', ['+1 day', 0]],
    ['strtotime', ['2012-01-01 00:00:00']],
    ['strftime', ['%Y-%m-%d %H:%M:%S']],
    ['strftime', ['%Y-%m-%d %H:%M:%S', 0]],
    ['gmstrftime', ['%H:%M']],
    ['gmstrftime', ['%H:%M', 3600]],
];
$bad = [
    ['date', []],
    ['date', ['Y', 'soon']],
    ['date', [[]]],
    ['idate', ['Y', 1, 2]],
    ['getdate', ['x']],
    ['strtotime', []],
    ['strtotime', ['', 0]],
    ['strtotime', ['not a date']],
    ['localtime', [[], true]],
];

require __DIR__ . '/../outcome.inc';
// strftime() and gmstrftime() are deprecated from 8.1; the deprecation is the host's and is not
// what this test is about.
function outcome(callable $f, array $args): string
{
    return preg_replace('/ \[Function \w+\(\) is deprecated[^]]*\]/', '', warpkit_outcome(function () use ($f, $args) { return $f(...$args); }));
}

warpkit_freeze(1330837567);   // 2012-03-04 05:06:07 UTC
echo "-- frozen\n";
foreach ($cases as [$fn, $args]) {
    printf("%s(%s) = %s\n", $fn, implode(', ', $args), outcome($fn, $args));
}

echo "-- bad arguments reach the host's own checks, clock real or mocked\n";
foreach ($bad as [$fn, $args]) {
    warpkit_freeze(1330837567);
    $frozen = outcome($fn, $args);
    warpkit_return();
    $real = outcome($fn, $args);
    $orig = str_replace("warpkit_orig_$fn(", "$fn(", outcome("warpkit_orig_$fn", $args));
    printf("%s(%s): %s\n", $fn, implode(', ', array_map(function ($v) { return is_string($v) ? "\"$v\"" : (is_array($v) ? '[]' : var_export($v, true)); }, $args)),
        $frozen === $real && $real === $orig ? 'as the host, ' . warpkit_kind($real) : "DIFFERS: $orig | $real | $frozen");
}

echo "-- real clock: the same answers as the originals\n";
$now = warpkit_orig_time();
foreach ($cases as [$fn, $args]) {
    $explicit = $args;
    if (count($args) === ($fn === 'getdate' || $fn === 'localtime' ? 0 : 1)) {
        $explicit[] = $now;
    }
    if (outcome($fn, $explicit) !== str_replace("warpkit_orig_$fn(", "$fn(", outcome("warpkit_orig_$fn", $explicit))) {
        echo "$fn differs\n";
    }
}
echo "done\n";
?>
--EXPECT--
-- frozen
date(Y-m-d H:i:s) = '2012-03-04 05:06:07'
date(Y-m-d H:i:s, 0) = '1970-01-01 00:00:00'
gmdate(D, d M Y H:i:s) = 'Sun, 04 Mar 2012 05:06:07'
gmdate(D, d M Y H:i:s, 86400) = 'Fri, 02 Jan 1970 00:00:00'
idate(Y) = 2012
idate(Y, 0) = 1970
getdate() = array (  'seconds' => 7,  'minutes' => 6,  'hours' => 5,  'mday' => 4,  'wday' => 0,  'mon' => 3,  'year' => 2012,  'yday' => 63,  'weekday' => 'Sunday',  'month' => 'March',  0 => 1330837567,)
getdate(0) = array (  'seconds' => 0,  'minutes' => 0,  'hours' => 0,  'mday' => 1,  'wday' => 4,  'mon' => 1,  'year' => 1970,  'yday' => 0,  'weekday' => 'Thursday',  'month' => 'January',  0 => 0,)
localtime() = array (  0 => 7,  1 => 6,  2 => 5,  3 => 4,  4 => 2,  5 => 112,  6 => 0,  7 => 63,  8 => 0,)
localtime(0) = array (  0 => 0,  1 => 0,  2 => 0,  3 => 1,  4 => 0,  5 => 70,  6 => 4,  7 => 0,  8 => 0,)
localtime(0, 1) = array (  'tm_sec' => 0,  'tm_min' => 0,  'tm_hour' => 0,  'tm_mday' => 1,  'tm_mon' => 0,  'tm_year' => 70,  'tm_wday' => 4,  'tm_yday' => 0,  'tm_isdst' => 0,)
strtotime(+1 day) = 1330923967
strtotime(+1 day, 0) = 86400
strtotime(2012-01-01 00:00:00) = 1325376000
strftime(%Y-%m-%d %H:%M:%S) = '2012-03-04 05:06:07'
strftime(%Y-%m-%d %H:%M:%S, 0) = '1970-01-01 00:00:00'
gmstrftime(%H:%M) = '05:06'
gmstrftime(%H:%M, 3600) = '01:00'
-- bad arguments reach the host's own checks, clock real or mocked
date(): as the host, refused by the argument check
date("Y", "soon"): as the host, refused by the argument check
date([]): as the host, refused by the argument check
idate("Y", 1, 2): as the host, refused by the argument check
getdate("x"): as the host, refused by the argument check
strtotime(): as the host, refused by the argument check
strtotime("", 0): as the host, false
strtotime("not a date"): as the host, false
localtime([], true): as the host, refused by the argument check
-- real clock: the same answers as the originals
done
