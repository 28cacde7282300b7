--TEST--
Shared clock: bin/warpkit-clock freezes, travels (a relative text from the shared instant), scales, returns and shows
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$php = function (bool $module, array $more = []) {
    $words = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini($module), $more) as $setting) {
        array_push($words, '-d', $setting);
    }
    return implode(' ', $words);  // bin/warpkit-clock splits $PHP into words, as a shell user writes it
};
$run = function (string $args, bool $module = true, array $more = ['date.timezone=Europe/Berlin']) use ($php, $dir) {
    exec('cd ' . escapeshellarg($dir) . ' && PHP=' . escapeshellarg($php($module, $more)) . ' '
        . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock') . " $args 2>&1", $lines, $status);
    $text = str_replace($dir, 'DIR', implode("\n", $lines));
    echo "$args => $status", $text === '' ? '' : ": $text", "\n";
};
$run('--file clock show');
$run('--file clock freeze "2012-03-04 05:06:07"');
$run('--file clock show');
$run('--file=clock travel "+1 day"');     // from the shared instant, not the real clock
$run('--file clock scale 0');
$run('--file clock show');
$run('--file clock freeze @1.25');
$run('--file clock show --json');
$run('--file clock scale 0.5');
echo preg_replace('/@\d+\.\d+/', '@...', shell_exec('PHP=' . escapeshellarg($php(true)) . ' ' . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock') . " --file $dir/clock show")), "\n";
$run('--file clock return');
$run('--file clock show');
// Without --file, the setting of the PHP that runs it (date.timezone unset: UTC).
$run('freeze @0', true, ["warpkit.shared_clock=$dir/clock"]);
$run('show', true, ["warpkit.shared_clock=$dir/clock"]);
$run('freeze @0');                         // no file at all
chmod("$dir/clock", 0666);
$run('--file clock show');
$run('--file clock return');
$run('--file clock freeze yesterday-ish');
$run('--file clock scale -1');
$run('--file clock thaw');
$run('show', false);
?>
--EXPECTF--
--file clock show => 0: missing real file=DIR/clock
--file clock freeze "2012-03-04 05:06:07" => 0
--file clock show => 0: followed frozen 2012-03-04T05:06:07.000000+01:00 @1330833967.000000 generation=1 file=DIR/clock
--file=clock travel "+1 day" => 0
--file clock scale 0 => 0
--file clock show => 0: followed travelling 2012-03-05T05:06:07.%d+01:00 @1330920367.%d factor=0 from=@1330920367.%d since=@%d.%d generation=3 file=DIR/clock
--file clock freeze @1.25 => 0
--file clock show --json => 0: {"file":"DIR/clock","status":"followed","reason":null,"mode":"frozen","generation":4,"sec":1,"usec":250000,"origin_sec":0,"origin_usec":0,"factor":0,"now_sec":1,"now_usec":250000,"expires_sec":null,"expired":false}
--file clock scale 0.5 => 0
followed travelling 1970-01-01T00:00:01.%d+00:00 @... factor=0.5 from=@... since=@... generation=5 file=%s/clock

--file clock return => 0
--file clock show => 0: followed real generation=6 file=DIR/clock
freeze @0 => 0
show => 0: followed frozen 1970-01-01T00:00:00.000000+00:00 @0.000000 generation=7 file=DIR/clock
freeze @0 => 1: warpkit-clock: No shared clock file: name the file, or set warpkit.shared_clock in php.ini, a php-fpm pool's or an Apache virtual host's php_admin_value, or with -d (PHP refuses it from ini_set() and PHPUnit's <ini>: it is a system setting)
--file clock show => 1: refused real reason="is writable by group or others" file=DIR/clock
--file clock return => 1: warpkit-clock: The shared clock file DIR/clock is writable by group or others: chmod go-w DIR/clock; it is left as it is
--file clock freeze yesterday-ish => 2: warpkit-clock: not an instant: yesterday-ish
--file clock scale -1 => 2: warpkit-clock: not a factor (a finite number >= 0): -1
--file clock thaw => 2: warpkit-clock: usage: warpkit-clock [--file FILE] freeze INSTANT [--for DURATION] | travel INSTANT [--for DURATION] | scale K [--for DURATION] | return | show [--json] | token ... (warpkit-clock token for its usage)
  INSTANT: @seconds[.micro], or a date text as new DateTimeImmutable() reads it (a relative one from the shared clock's instant)
  K: a number >= 0 (0.5: half speed)
  DURATION: seconds (90) or a number with s, m, h or d (30m); the clock is real again after it
show => 2: warpkit-clock: the warpkit module is not loaded in %s: add extension=warpkit.so to its php.ini, or set PHP="php -d extension=/path/to/warpkit.so"
