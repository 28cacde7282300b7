--TEST--
Shared clock: a follower's hrtime() with mocked sleeps keeps the time that passed before a shared move
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
warpkit_shared_travel(1330837567, $file);
// Travelling at the real speed, 200 ms pass, the shared clock is sent elsewhere, 200 ms more.
echo shared_child($file, '<?php
$start = hrtime(true);
usleep(200000);
warpkit_shared_travel(1500000000, "' . $file . '");
usleep(200000);
$ms = (hrtime(true) - $start) / 1e6;
echo $ms >= 390 ? "at least 400 ms passed\n" : "only $ms ms passed\n";', ['warpkit.mock_sleep=1']);
?>
--EXPECT--
at least 400 ms passed
