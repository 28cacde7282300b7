--TEST--
hrtime() never goes back across the requests of one engine: what mocked sleeps moved it on by is carried into the next requests (also from a request that dies in a block), within the 100-year bound
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'func_override' => '1']); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';
$page = '<?php
$start = hrtime(true);
[$s, $n] = hrtime();
// Also after a request that dies inside a block.
register_shutdown_function(function () use ($start, $s, $n) {
    warpkit_orig_usleep(20000);
    echo $start, " ", $s * 1000000000 + $n, " ", hrtime(true), " ", hrtime(true) - warpkit_orig_hrtime(true);
});
if (isset($_GET["sleep"])) {
    warpkit_freeze(1000);
    if ($_GET["sleep"] === "block") {
        warpkit_run_frozen(5000, function () { sleep(3600); str_repeat("x", 64 << 20); });
    }
    $_GET["sleep"] === "max" ? time_nanosleep(PHP_INT_MAX, 0) : sleep((int) $_GET["sleep"]);
    warpkit_return();
}';
warpkit_serve(['page.php' => $page], function ($get) {
    $limit = 36525 * 86400 * 1000000000;
    $last = 0;
    foreach (['', '?sleep=3600', '', '', '?sleep=block', '', '?sleep=max', '', '?sleep=3600', ''] as $query) {
        [$start, $array, $end, $ahead] = array_map('intval', explode(' ', $get("/page.php$query")));
        printf("%-12s %s, %s, %s, %s\n", $query === '' ? 'plain' : substr($query, 1),
               $start >= $last ? 'not back' : 'WENT BACK FROM THE LAST REQUEST',
               $array >= $start && $array - $start < 1000000000 ? 'forms agree' : 'FORMS DISAGREE',
               $end - $start >= 20000000 ? 'runs on' : 'STOOD STILL',
               $ahead <= 0 ? 'the host\'s' : ($ahead > $limit ? 'BEYOND THE LIMIT' : ($ahead > $limit - 1000000000 ? 'at the limit' : 'ahead by ' . round($ahead / 1e9) . ' s')));
        $last = $end;
    }
}, ['warpkit.mock_sleep' => '1', 'memory_limit' => '32M', 'display_errors' => '0']);
?>
--EXPECT--
plain        not back, forms agree, runs on, the host's
sleep=3600   not back, forms agree, runs on, ahead by 3600 s
plain        not back, forms agree, runs on, ahead by 3600 s
plain        not back, forms agree, runs on, ahead by 3600 s
sleep=block  not back, forms agree, runs on, ahead by 7200 s
plain        not back, forms agree, runs on, ahead by 7200 s
sleep=max    not back, forms agree, runs on, at the limit
plain        not back, forms agree, runs on, at the limit
sleep=3600   not back, forms agree, runs on, at the limit
plain        not back, forms agree, runs on, at the limit
