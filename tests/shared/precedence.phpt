--TEST--
Shared clock: a follower's own controls against each shared state
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
$child = '<?php ' . SHARED_WHAT . '
$own = 1500000000; // 2017-07-14 02:40:00
printf("%-26s %s\n", "no own control", what());
warpkit_freeze($own);
printf("%-26s %s\n", "own freeze", what());
warpkit_return();
printf("%-26s %s\n", "own return", what());
warpkit_travel($own);
printf("%-26s %s\n", "own travel", substr(what(), 0, 16));
warpkit_return();
$from = time();
warpkit_scale(3600);
usleep(200000);
$moved = time() - $from;
printf("%-26s %s\n", "own scale 3600, 0.2 s", $moved >= 600 && $moved <= 1200 ? "moved ~720 s from " . date("Y-m-d H:i", $from) : "moved $moved s");
warpkit_return();
printf("%-26s %s\n", "own return", substr(what(), 0, 16));
';
$states = [
    'shared missing' => null,
    'shared real' => function () use ($file) { return warpkit_shared_return($file); },
    'shared frozen' => function () use ($file) { return warpkit_shared_freeze(1330837567, $file); },
    'shared travel' => function () use ($file) { return warpkit_shared_travel(946684800, $file); },
];
foreach ($states as $name => $set) {
    if ($set) {
        var_dump($set());
    }
    echo "== $name\n", shared_child($file, $child);
}
?>
--EXPECTF--
== shared missing
no own control             real
own freeze                 2017-07-14 02:40:00
own return                 real
own travel                 2017-07-14 02:40
own scale 3600, 0.2 s      moved ~720 s from %d-%d-%d %d:%d
own return                 real
bool(true)
== shared real
no own control             real
own freeze                 2017-07-14 02:40:00
own return                 real
own travel                 2017-07-14 02:40
own scale 3600, 0.2 s      moved ~720 s from %d-%d-%d %d:%d
own return                 real
bool(true)
== shared frozen
no own control             2012-03-04 05:06:07
own freeze                 2017-07-14 02:40:00
own return                 2012-03-04 05:06:07
own travel                 2017-07-14 02:40
own scale 3600, 0.2 s      moved ~720 s from 2012-03-04 05:06
own return                 2012-03-04 05:06
bool(true)
== shared travel
no own control             2000-01-01 00:00:%d
own freeze                 2017-07-14 02:40:00
own return                 2000-01-01 00:00:%d
own travel                 2017-07-14 02:40
own scale 3600, 0.2 s      moved ~720 s from 2000-01-01 00:00
own return                 2000-01-01 00:00
