--TEST--
warpkit.mock_sleep set by a script holds for its request only: the next request starts with the configured value
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';
$page = '<?php
$at_start = ini_get("warpkit.mock_sleep");
if (isset($_GET["set"])) { ini_set("warpkit.mock_sleep", $_GET["set"]); }
warpkit_freeze(1000);
usleep(300000);
echo "started with $at_start, clock ", microtime(true) == 1000.3 ? "moved by the sleep" : "still";';
foreach (['0', '1'] as $configured) {
    warpkit_serve(['page.php' => $page], function ($get) use ($configured) {
        $flip = $configured === '1' ? '0' : '1';
        echo "configured $configured, request 1 sets $flip: ", $get("/page.php?set=$flip"), "\n";
        echo "configured $configured, request 2: ", $get('/page.php'), "\n";
    }, ['warpkit.mock_sleep' => $configured]);
}
?>
--EXPECT--
configured 0, request 1 sets 1: started with 0, clock moved by the sleep
configured 0, request 2: started with 0, clock still
configured 1, request 1 sets 0: started with 1, clock still
configured 1, request 2: started with 1, clock moved by the sleep
