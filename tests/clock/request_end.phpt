--TEST--
Each request starts on the real clock at speed 1 whatever the one before left behind
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

$leave = '<?php
$what = $_GET["leave"];
if ($what === "frozen") { warpkit_freeze(42); }
if ($what === "scaled") { warpkit_travel(42); warpkit_scale(1000); }
if ($what === "scaled-returned") { warpkit_scale(1000); warpkit_return(); }
echo "left ", $what, " at ", $_SERVER["REQUEST_TIME"];';

$check = '<?php
$real = warpkit_orig_time();
$fresh = abs(time() - $real) <= 5 && abs(warpkit_time() - $real) <= 5;
$request_time = abs($_SERVER["REQUEST_TIME"] - $real) <= 5;
warpkit_travel(1000);
$m0 = microtime(true); $r0 = warpkit_orig_microtime(true);
usleep(200000);
$ratio = (microtime(true) - $m0) / (warpkit_orig_microtime(true) - $r0);
echo "real clock ", $fresh ? "yes" : "no", ", REQUEST_TIME its own ", $request_time ? "yes" : "no",
    ", speed ", abs($ratio - 1) < 0.5 ? "1" : $ratio;';

warpkit_serve(['leave.php' => $leave, 'check.php' => $check], function ($get) {
    foreach (['frozen', 'scaled', 'scaled-returned'] as $what) {
        echo $get("/leave.php?leave=$what"), "\n";
        echo $get('/check.php'), "\n";
    }
});
?>
--EXPECTF--
left frozen at 42
real clock yes, REQUEST_TIME its own yes, speed 1
left scaled at 42
real clock yes, REQUEST_TIME its own yes, speed 1
left scaled-returned at %d
real clock yes, REQUEST_TIME its own yes, speed 1
