--TEST--
Shared clock: php -S follows moves at once; web requests change it only with warpkit.shared_clock_control=1
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
require __DIR__ . '/../server.inc';
$file = shared_folder() . '/clock';
$page = ['now.php' => '<?php echo $_SERVER["REQUEST_TIME"] === time() ? "" : "REQUEST_TIME differs ", date("Y-m-d H:i:s"), "\n";',
         'move.php' => '<?php var_dump(warpkit_shared_freeze(1000000000), Warpkit::sharedReturn());'];
foreach (['0', '1'] as $control) {
    echo "-- warpkit.shared_clock_control=$control\n";
    warpkit_serve($page, function ($get, $log) use ($file) {
        warpkit_shared_freeze(1330837567, $file);
        echo $get('/now.php');
        warpkit_shared_travel(946684800, $file);
        echo substr($get('/now.php'), 0, 16), "\n";
        warpkit_shared_return($file);
        $real = (new WarpkitOrigDateTime())->format('Y-m-d H:i');
        echo substr($get('/now.php'), 0, 16) === $real ? "real\n" : "not real\n";
        echo preg_replace('/ in \S+ on line \d+/', '', $get('/move.php'));
        echo warpkit_shared_state($file)['generation'], "\n";
    }, ['warpkit.shared_clock' => $file, 'warpkit.shared_clock_control' => $control]);
}
?>
--EXPECT--
-- warpkit.shared_clock_control=0
2012-03-04 05:06:07
2000-01-01 00:00
real

Warning: warpkit_shared_freeze(): Changing the shared clock from the cli-server SAPI needs warpkit.shared_clock_control=1

Warning: Warpkit::sharedReturn(): Changing the shared clock from the cli-server SAPI needs warpkit.shared_clock_control=1
bool(false)
bool(false)
3
-- warpkit.shared_clock_control=1
2012-03-04 05:06:07
2000-01-01 00:00
real
bool(true)
bool(true)
8
