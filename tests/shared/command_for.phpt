--TEST--
Shared clock: bin/warpkit-clock --for DURATION sets a state that expires, and show prints when
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]);
if ((new ReflectionFunction('warpkit_shared_freeze'))->getNumberOfParameters() < 3) {
    die('skip needs the shared controls with an expiry');
} ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$file = "$dir/clock";
$run = function (string $args) use ($dir): array {
    $words = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini(), ['date.timezone=Europe/Berlin']) as $setting) {
        array_push($words, '-d', $setting);
    }
    exec('PHP=' . escapeshellarg(implode(' ', $words)) . ' ' . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock')
        . " --file $dir/clock $args 2>&1", $lines, $status);
    return [$status, str_replace($dir, 'DIR', implode("\n", $lines))];
};
// The move, the expiry it stored against the real clock around it, and show's line with that
// expiry named EXPIRY where it is the one stored.
$move = function (string $args, ?int $seconds) use ($run, $file) {
    $before = (new WarpkitOrigDateTime())->getTimestamp();
    [$status, $out] = $run($args);
    $after = (new WarpkitOrigDateTime())->getTimestamp();
    $s = warpkit_shared_state($file);
    if ($seconds === null) {
        $expiry = $s['expires_sec'] === null ? 'none' : "unexpected {$s['expires_sec']}";
    } else {
        $expiry = $s['expires_sec'] >= $before + $seconds && $s['expires_sec'] <= $after + $seconds + 1
            ? "in $seconds s" : "{$s['expires_sec']}, not in $seconds s of $before";
    }
    echo "$args => $status", $out === '' ? '' : ": $out", "; expires $expiry\n";
    $show = function () use ($run, $file) {
        $s = warpkit_shared_state($file);
        $line = $run('show')[1];
        if ($s['expires_sec'] !== null) {
            $at = (new DateTime('@' . $s['expires_sec']))->setTimezone(new DateTimeZone('Europe/Berlin'));
            $line = str_replace($at->format('Y-m-d\TH:i:sP'), 'EXPIRY', $line);
        }
        echo '   ', $line, "\n";
    };
    $show();
    return $show;
};
$move('freeze @1330837567 --for 30m', 1800);
$move('travel @1330837567 --for=90', 90);
$move('scale 2 --for 1.5h', 5400);
$move('freeze @1330837567 --for 2d', 172800);
$move('freeze @1330837567', null);          // no --for: no expiry
$show = $move('freeze @1330837567 --for 1', 1);
usleep(2100000);
echo "after it:\n";
$show();
$s = warpkit_shared_state($file);
var_dump($s['mode'], $s['expired']);
?>
--EXPECTF--
freeze @1330837567 --for 30m => 0; expires in 1800 s
   followed frozen 2012-03-04T06:06:07.000000+01:00 @1330837567.000000 expires=EXPIRY generation=1 file=DIR/clock
travel @1330837567 --for=90 => 0; expires in 90 s
   followed travelling 2012-03-04T06:06:07.%d+01:00 @1330837567.%d factor=1 from=@1330837567.000000 since=@%d.%d expires=EXPIRY generation=2 file=DIR/clock
scale 2 --for 1.5h => 0; expires in 5400 s
   followed travelling 2012-03-04T06:06:07.%d+01:00 @1330837567.%d factor=2 from=@1330837567.%d since=@%d.%d expires=EXPIRY generation=3 file=DIR/clock
freeze @1330837567 --for 2d => 0; expires in 172800 s
   followed frozen 2012-03-04T06:06:07.000000+01:00 @1330837567.000000 expires=EXPIRY generation=4 file=DIR/clock
freeze @1330837567 => 0; expires none
   followed frozen 2012-03-04T06:06:07.000000+01:00 @1330837567.000000 generation=5 file=DIR/clock
freeze @1330837567 --for 1 => 0; expires in 1 s
   followed frozen 2012-03-04T06:06:07.000000+01:00 @1330837567.000000 expires=EXPIRY generation=6 file=DIR/clock
after it:
   followed real expired=EXPIRY generation=6 file=DIR/clock
string(4) "real"
bool(true)
