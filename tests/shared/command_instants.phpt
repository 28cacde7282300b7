--TEST--
Shared clock: bin/warpkit-clock keeps instants before 1970 exact, and refuses an instant or a date text past the 64-bit limits
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$file = "$dir/clock";
$run = function (string $args, string $zone = 'UTC') use ($dir): array {
    $words = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini(), ["date.timezone=$zone"]) as $setting) {
        array_push($words, '-d', $setting);
    }
    exec('PHP=' . escapeshellarg(implode(' ', $words)) . ' ' . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock')
        . " --file $dir/clock $args 2>&1", $lines, $status);
    return [$status, str_replace($dir, 'DIR', implode("\n", $lines))];
};
$show = function (string $args) use ($run, $file) {
    [$status, $out] = $run($args);
    $s = warpkit_shared_state($file);
    echo "$args => $status", $out === '' ? '' : ": $out", "; stored {$s['sec']} {$s['usec']}\n";
};

echo "-- before 1970\n";
foreach (['@-1.5', '@-0.5', '@-0.000001', '@-1', '@-1.000000'] as $at) {
    $show("freeze $at");
    echo '   ', $run('show')[1], "\n";
}
$show('travel @-1.5');
echo '   ', preg_replace('/since=@\d+\.\d+/', 'since=@...', $run('show')[1]), "\n";
$show('freeze @-1.25');
echo '   ', $run('show --json')[1], "\n";   // the module's fields as they are

echo "-- at the limits\n";
foreach ([
    ['@' . PHP_INT_MAX, ['+1 day', 'tomorrow', '+1 second', 'noon tomorrow', '-1 day', '2012-03-04 05:06:07 UTC']],
    ['@' . PHP_INT_MIN, ['-1 day', 'yesterday', '-1 second', '+1 day']],
] as [$at, $texts]) {
    $show("freeze $at");
    foreach ($texts as $text) {
        $run("freeze $at");
        $show('travel ' . escapeshellarg($text));
    }
}
foreach (['@9223372036854775808', '@-9223372036854775809', '@-9223372036854775808.5', '@99999999999999999999999'] as $at) {
    $show("freeze $at");
}

?>
--EXPECTF--
-- before 1970
freeze @-1.5 => 0; stored -2 500000
   followed frozen 1969-12-31T23:59:58.500000+00:00 @-1.500000 generation=1 file=DIR/clock
freeze @-0.5 => 0; stored -1 500000
   followed frozen 1969-12-31T23:59:59.500000+00:00 @-0.500000 generation=2 file=DIR/clock
freeze @-0.000001 => 0; stored -1 999999
   followed frozen 1969-12-31T23:59:59.999999+00:00 @-0.000001 generation=3 file=DIR/clock
freeze @-1 => 0; stored -1 0
   followed frozen 1969-12-31T23:59:59.000000+00:00 @-1.000000 generation=4 file=DIR/clock
freeze @-1.000000 => 0; stored -1 0
   followed frozen 1969-12-31T23:59:59.000000+00:00 @-1.000000 generation=5 file=DIR/clock
travel @-1.5 => 0; stored -2 500000
   followed travelling 1969-12-31T23:59:58.%d+00:00 @-%d.%d factor=1 from=@-1.500000 since=@... generation=6 file=DIR/clock
freeze @-1.25 => 0; stored -2 750000
   {"file":"DIR/clock","status":"followed","reason":null,"mode":"frozen","generation":7,"sec":-2,"usec":750000,"origin_sec":0,"origin_usec":0,"factor":%r(0|1)%r,"now_sec":-2,"now_usec":750000%A}
-- at the limits
freeze @9223372036854775807 => 0; stored 9223372036854775807 0
travel '+1 day' => 2: warpkit-clock: out of range: +1 day from the shared instant @9223372036854775807.000000; stored 9223372036854775807 0
travel 'tomorrow' => 2: warpkit-clock: out of range: tomorrow from the shared instant @9223372036854775807.000000; stored 9223372036854775807 0
travel '+1 second' => 2: warpkit-clock: out of range: +1 second from the shared instant @9223372036854775807.000000; stored 9223372036854775807 0
travel 'noon tomorrow' => 2: warpkit-clock: out of range: noon tomorrow from the shared instant @9223372036854775807.000000; stored 9223372036854775807 0
travel '-1 day' => 0; stored 9223372036854689407 0
travel '2012-03-04 05:06:07 UTC' => 0; stored 1330837567 0
freeze @-9223372036854775808 => 0; stored -9223372036854775808 0
travel '-1 day' => 2: warpkit-clock: out of range: -1 day from the shared instant @-9223372036854775808.000000; stored -9223372036854775808 0
travel 'yesterday' => 2: warpkit-clock: out of range: yesterday from the shared instant @-9223372036854775808.000000; stored -9223372036854775808 0
travel '-1 second' => 2: warpkit-clock: out of range: -1 second from the shared instant @-9223372036854775808.000000; stored -9223372036854775808 0
travel '+1 day' => 0; stored -9223372036854689408 0
freeze @9223372036854775808 => 2: warpkit-clock: out of range: @9223372036854775808; stored -9223372036854689408 0
freeze @-9223372036854775809 => 2: warpkit-clock: out of range: @-9223372036854775809; stored -9223372036854689408 0
freeze @-9223372036854775808.5 => 2: warpkit-clock: out of range: @-9223372036854775808.5; stored -9223372036854689408 0
freeze @99999999999999999999999 => 2: warpkit-clock: out of range: @99999999999999999999999; stored -9223372036854689408 0
