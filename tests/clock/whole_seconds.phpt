--TEST--
Readers of whole seconds on a travelling clock: never before the travel's instant, the coarse clock only where its lag is small
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['calendar' => true, 'xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=0
--FILE--
<?php
// unixtojd() reads the C library's time() and zone: the first second of a day in that zone.
$day = 0;
for ($t = 1330905600 - 14 * 3600; $t <= 1330905600 + 14 * 3600 && !$day; $t += 900) {
    if (unixtojd($t) !== unixtojd($t - 1)) {
        $day = $t;
    }
}
var_dump($day > 0);

// Right after warpkit_travel($day) the answer is that day at every speed, never the one before:
// the coarse clock may still trail the reading the travel began at.
$early = [];
foreach ([1, 2.5, 10, 60, 3600] as $speed) {
    for ($i = 0; $i < 50; $i++) {
        warpkit_speed($speed);
        warpkit_travel($day);
        $jd = unixtojd();
        if ($jd !== unixtojd($day) || easter_days() !== easter_days(2012)) {
            $early[] = "x$speed: $jd";
        }
    }
}
var_dump($early);

// time() is never ahead of microtime() read after it, at any speed.
$ahead = [];
foreach ([1, 2.5, 10, 3600, 86400] as $speed) {
    warpkit_speed($speed);
    warpkit_travel(1330837567);
    for ($end = hrtime(true) + 20000000; hrtime(true) < $end;) {
        $t = time();
        $m = microtime(true);
        if ($t > (int) $m) {
            $ahead[] = "x$speed: $t > $m";
        }
    }
}
var_dump(array_slice($ahead, 0, 3));

// At an hour a second a tick of the coarse clock would be seconds of mocked time: unixtojd() then
// reads the fine clock, and never shows a day before the one of a time() read before it. Ten
// mocked seconds before the day begins, 20 ms of real time cross it.
$behind = [];
warpkit_speed(3600);
warpkit_travel($day - 10);
for ($end = hrtime(true) + 20000000; hrtime(true) < $end;) {
    $t = time();
    $jd = unixtojd();
    if ($jd < unixtojd($t)) {
        $behind[] = "$jd < " . unixtojd($t) . " at $t";
    }
}
var_dump(array_slice($behind, 0, 3), unixtojd() === unixtojd($day));
?>
--EXPECT--
bool(true)
array(0) {
}
array(0) {
}
array(0) {
}
bool(true)
