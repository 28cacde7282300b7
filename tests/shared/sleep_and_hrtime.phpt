--TEST--
Shared clock: a follower's mocked sleep moves its own request alone; hrtime() never goes back when the shared clock moves
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
warpkit_shared_freeze(1330837567, $file);
$child = '<?php
$file = "' . $file . '";
sleep(5);
echo "after sleep(5): ", time() - 1330837567, " s on, the shared clock still at ", warpkit_shared_state()["now_sec"] - 1330837567, "\n";
warpkit_shared_freeze(1500000000, $file);
echo "shared moved: ", time() - 1500000000, " s past the shared instant\n";
$last = hrtime(true);
$back = 0;
foreach ([1400000000, 1600000000, 100, 0] as $i => $at) {
    $i % 2 ? warpkit_shared_travel($at, $file) : warpkit_shared_freeze($at, $file);
    for ($n = 0; $n < 50; $n++) {
        $now = hrtime(true);
        $back += $now < $last;
        $last = $now;
    }
    usleep(1000);
}
warpkit_shared_return($file);
$now = hrtime(true);
$back += $now < $last;
echo "hrtime went back $back times\n";
';
echo shared_child($file, $child, ['warpkit.mock_sleep=1']);
var_dump(warpkit_shared_state($file)['mode']);
?>
--EXPECT--
after sleep(5): 5 s on, the shared clock still at 0
shared moved: 5 s past the shared instant
hrtime went back 0 times
string(4) "real"
