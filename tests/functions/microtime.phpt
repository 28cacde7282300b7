--TEST--
microtime and gettimeofday show the mocked second and microseconds
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
precision=17
--FILE--
<?php
warpkit_freeze(new DateTime('@1330837567.123456'));
var_dump(microtime(), microtime(true), gettimeofday(true), gettimeofday());

foreach (['Asia/Tokyo' => 1330837567, 'America/New_York' => 1341144000 /* 2012-07-01 12:00 UTC */] as $zone => $t) {
    date_default_timezone_set($zone);
    warpkit_freeze($t);
    $g = gettimeofday();
    printf("%s: minuteswest=%d dsttime=%d usec=%d %s\n", $zone, $g['minuteswest'], $g['dsttime'], $g['usec'], microtime());
    // Travelling, the array's zone is the mocked second's too, with or without false.
    warpkit_travel($t);
    warpkit_scale(10);
    foreach ([gettimeofday(), gettimeofday(false)] as $g) {
        printf("  travelling: minuteswest=%d dsttime=%d, %s\n", $g['minuteswest'], $g['dsttime'],
            $g['sec'] - $t < 2 && $g['sec'] >= $t ? 'at the travel' : "at {$g['sec']}");
    }
}
warpkit_freeze($t);

// Wrong arguments: exactly the host's answer on the real clock.
require __DIR__ . '/../outcome.inc';
$bad = [function () { return microtime([]); }, function () { return gettimeofday(new stdClass); },
        function () { return microtime(1, 2); }];
foreach ($bad as $f) {
    $frozen = warpkit_outcome($f);
    warpkit_return();
    $real = warpkit_outcome($f);
    warpkit_freeze($t);
    echo $frozen === $real ? 'as the host, ' . warpkit_kind($frozen) : "DIFFERS: $real | $frozen", "\n";
}

warpkit_return();
$r = warpkit_orig_microtime(true);
var_dump(abs(microtime(true) - $r) < 2, array_keys(gettimeofday()) === array_keys(warpkit_orig_gettimeofday()));
?>
--EXPECTF--
string(21) "0.12345600 1330837567"
float(1330837567.123456)
float(1330837567.123456)
array(4) {
  ["sec"]=>
  int(1330837567)
  ["usec"]=>
  int(123456)
  ["minuteswest"]=>
  int(0)
  ["dsttime"]=>
  int(0)
}
Asia/Tokyo: minuteswest=-540 dsttime=0 usec=0 0.00000000 1330837567
  travelling: minuteswest=-540 dsttime=0, at the travel
  travelling: minuteswest=-540 dsttime=0, at the travel
America/New_York: minuteswest=240 dsttime=1 usec=0 0.00000000 1341144000
  travelling: minuteswest=240 dsttime=1, at the travel
  travelling: minuteswest=240 dsttime=1, at the travel
as the host, refused by the argument check
as the host, refused by the argument check
as the host, refused by the argument check
bool(true)
bool(true)
