--TEST--
hrtime() with warpkit.mock_sleep on never goes back nor overflows: huge mocked sleeps move it on by at most 100 years ahead of the host's, both forms agree, and it keeps moving after
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1']); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
$limit = 36525 * 86400 * 1000000000;  // 100 years of 365.25 days
$last = hrtime(true);
$check = function (string $what) use (&$last, $limit) {
    $ns = hrtime(true);
    [$s, $n] = hrtime();
    $ahead = $ns - warpkit_orig_hrtime(true);
    printf("%-44s %s%s%s%s\n", $what,
           $ns < $last ? 'WENT BACK' : 'forward',
           $s < 0 || $n < 0 || $s * 1000000000 + $n < $ns ? ', FORMS DISAGREE' : '',
           $ahead > $limit ? ', BEYOND THE LIMIT' : '',
           $ahead > $limit - 1000000000 ? ', at the limit' : '');
    $last = hrtime(true);
};
$sleeps = [
    'frozen, time_nanosleep(PHP_INT_MAX, 999999999)' => function () { warpkit_freeze(0); time_nanosleep(PHP_INT_MAX, 999999999); },
    'frozen at the far end, sleep(PHP_INT_MAX)' => function () { warpkit_freeze(PHP_INT_MAX); @sleep(PHP_INT_MAX); },
    'travelling at factor 0, usleep(PHP_INT_MAX)' => function () { warpkit_travel(0); warpkit_scale(0); usleep(PHP_INT_MAX); },
    'then frozen, usleep(1000)' => function () { warpkit_freeze(5); usleep(1000); },
    'returned, 20 ms of real time pass' => function () { warpkit_return(); warpkit_orig_usleep(20000); },
    'frozen again, sleep(1)' => function () { warpkit_freeze(5); sleep(1); },
];
foreach ($sleeps as $what => $do) {
    $do();
    $check($what);
}
// At the limit it still runs on with the host's clock.
$before = hrtime(true);
warpkit_orig_usleep(20000);
echo hrtime(true) - $before >= 20000000 ? 'runs on at the limit' : 'PINNED', "\n";
?>
--EXPECT--
frozen, time_nanosleep(PHP_INT_MAX, 999999999) forward, at the limit
frozen at the far end, sleep(PHP_INT_MAX)    forward, at the limit
travelling at factor 0, usleep(PHP_INT_MAX)  forward, at the limit
then frozen, usleep(1000)                    forward, at the limit
returned, 20 ms of real time pass            forward, at the limit
frozen again, sleep(1)                       forward, at the limit
runs on at the limit
