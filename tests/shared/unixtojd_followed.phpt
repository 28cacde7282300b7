--TEST--
Shared clock: a follower's unixtojd() without an argument is the day of the followed frozen instant, and of it plus the follower's own mocked sleeps
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'calendar' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
// The day the host gives the second the follower reads, in the C library's zone either way.
$child = '<?php
$t = time();
printf("%d %s", $t, unixtojd() === warpkit_orig_unixtojd($t) ? "same day" : "day " . unixtojd() . " for " . warpkit_orig_unixtojd($t));
sleep(2);
$t = time();
printf(", after sleep(2) %d %s\n", $t, unixtojd() === warpkit_orig_unixtojd($t) ? "same day" : "day " . unixtojd() . " for " . warpkit_orig_unixtojd($t));
';
foreach ([86399, 86398, 951868799, 1330837567] as $second) {
    warpkit_shared_freeze($second, $file);
    echo shared_child($file, $child, ['warpkit.mock_sleep=1']);
}
?>
--EXPECT--
86399 same day, after sleep(2) 86401 same day
86398 same day, after sleep(2) 86400 same day
951868799 same day, after sleep(2) 951868801 same day
1330837567 same day, after sleep(2) 1330837569 same day
