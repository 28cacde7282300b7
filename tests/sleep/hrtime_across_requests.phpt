--TEST--
hrtime() never goes back across the requests of one engine: what mocked sleeps moved it on by is carried into the next requests, within the 100-year bound
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'func_override' => '1']); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';
$page = '<?php
$start = hrtime(true);
[$s, $n] = hrtime();
if (isset($_GET["sleep"])) {
    warpkit_freeze(1000);
    $_GET["sleep"] === "max" ? time_nanosleep(PHP_INT_MAX, 0) : sleep((int) $_GET["sleep"]);
    warpkit_return();
}
warpkit_orig_usleep(20000);
echo $start, " ", $s * 1000000000 + $n, " ", hrtime(true), " ", hrtime(true) - warpkit_orig_hrtime(true);';
warpkit_serve(['page.php' => $page], function ($get) {
    $limit = 36525 * 86400 * 1000000000;
    $last = 0;
    foreach (['', '?sleep=3600', '', '', '?sleep=max', '', '?sleep=3600', ''] as $query) {
        [$start, $array, $end, $ahead] = array_map('intval', explode(' ', $get("/page.php$query")));
        printf("%-12s %s, %s, %s, %s\n", $query === '' ? 'plain' : substr($query, 1),
               $start >= $last ? 'not back' : 'WENT BACK FROM THE LAST REQUEST',
               $array >= $start && $array - $start < 1000000000 ? 'forms agree' : 'FORMS DISAGREE',
               $end - $start >= 20000000 ? 'runs on' : 'STOOD STILL',
               $ahead <= 0 ? 'the host\'s' : ($ahead > $limit ? 'BEYOND THE LIMIT' : ($ahead > $limit - 1000000000 ? 'at the limit' : 'ahead by ' . round($ahead / 1e9) . ' s')));
        $last = $end;
    }
}, ['warpkit.mock_sleep' => '1']);
?>
--EXPECT--
plain        not back, forms agree, runs on, the host's
sleep=3600   not back, forms agree, runs on, ahead by 3600 s
plain        not back, forms agree, runs on, ahead by 3600 s
plain        not back, forms agree, runs on, ahead by 3600 s
sleep=max    not back, forms agree, runs on, at the limit
plain        not back, forms agree, runs on, at the limit
sleep=3600   not back, forms agree, runs on, at the limit
plain        not back, forms agree, runs on, at the limit
