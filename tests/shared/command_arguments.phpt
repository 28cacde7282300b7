--TEST--
Shared clock: bin/warpkit-clock refuses a factor, a duration or a working folder it cannot use as a usage error, before it writes
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$words = [PHP_BINARY, '-n'];
foreach (array_merge(warpkit_engine_ini(), ['date.timezone=UTC']) as $setting) {
    array_push($words, '-d', $setting);
}
$command = 'PHP=' . escapeshellarg(implode(' ', $words)) . ' ' . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock');
$run = function (string $args, string $where = '') use ($dir, $command) {
    exec("$where$command $args 2>&1", $lines, $status);
    // A shell started in a removed folder says so itself.
    $text = implode("\n", preg_grep('/getcwd\(\) failed/', $lines, PREG_GREP_INVERT));
    echo str_replace($dir, 'DIR', "$args => $status" . ($text === '' ? '' : ": $text")), "\n";
};
$run("--file $dir/clock freeze @1330837567");
foreach (['1e400', '-1e400', 'nan', 'NAN', 'inf', '-inf', '-1', '-0.5', '0x10', '1.5.2', '', ' 2'] as $k) {
    $run("--file $dir/clock scale " . escapeshellarg($k));
}
foreach (['0', '0s', '0.0000001', '-5m', '-1', '1e400', '1' . str_repeat('0', 309), '99999999999999999999d', '106751991167301d', '5x', '5 m', '', 'm', '1.5.2h'] as $d) {
    $run("--file $dir/clock freeze @0 --for " . escapeshellarg($d));
}
$run("--file $dir/clock scale 2 --for=0");
$run("--file $dir/clock return --for 30m");
$run("--file $dir/clock show --for 30m");
$run("--file $dir/clock freeze --for 30m");
$s = warpkit_shared_state("$dir/clock");
echo "still generation {$s['generation']} at {$s['sec']}\n";

// A relative --file from a folder that was removed: no file at the root.
$probe = 'warpkit-clock-' . getmypid();
mkdir("$dir/gone");
$run("--file $probe freeze @0", 'cd ' . escapeshellarg("$dir/gone") . ' && rmdir ' . escapeshellarg("$dir/gone") . ' && ');
var_dump(file_exists("/$probe"));
@unlink("/$probe");
@unlink("/$probe.lock");
?>
--EXPECTF--
--file DIR/clock freeze @1330837567 => 0
--file DIR/clock scale '1e400' => 2: warpkit-clock: not a factor (a finite number >= 0): 1e400
--file DIR/clock scale '-1e400' => 2: warpkit-clock: not a factor (a finite number >= 0): -1e400
--file DIR/clock scale 'nan' => 2: warpkit-clock: not a factor (a finite number >= 0): nan
--file DIR/clock scale 'NAN' => 2: warpkit-clock: not a factor (a finite number >= 0): NAN
--file DIR/clock scale 'inf' => 2: warpkit-clock: not a factor (a finite number >= 0): inf
--file DIR/clock scale '-inf' => 2: warpkit-clock: not a factor (a finite number >= 0): -inf
--file DIR/clock scale '-1' => 2: warpkit-clock: not a factor (a finite number >= 0): -1
--file DIR/clock scale '-0.5' => 2: warpkit-clock: not a factor (a finite number >= 0): -0.5
--file DIR/clock scale '0x10' => 2: warpkit-clock: not a factor (a finite number >= 0): 0x10
--file DIR/clock scale '1.5.2' => 2: warpkit-clock: not a factor (a finite number >= 0): 1.5.2
--file DIR/clock scale '' => 2: warpkit-clock: not a factor (a finite number >= 0):
--file DIR/clock scale ' 2' => 2: warpkit-clock: not a factor (a finite number >= 0):  2
--file DIR/clock freeze @0 --for '0' => 2: warpkit-clock: a duration must be longer than 0: 0
--file DIR/clock freeze @0 --for '0s' => 2: warpkit-clock: a duration must be longer than 0: 0s
--file DIR/clock freeze @0 --for '0.0000001' => 2: warpkit-clock: a duration must be longer than 0: 0.0000001
--file DIR/clock freeze @0 --for '-5m' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): -5m
--file DIR/clock freeze @0 --for '-1' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): -1
--file DIR/clock freeze @0 --for '1e400' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): 1e400
--file DIR/clock freeze @0 --for '1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000' => 2: warpkit-clock: duration out of range: 1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
--file DIR/clock freeze @0 --for '99999999999999999999d' => 2: warpkit-clock: duration out of range: 99999999999999999999d
--file DIR/clock freeze @0 --for '106751991167301d' => 2: warpkit-clock: duration out of range: 106751991167301d
--file DIR/clock freeze @0 --for '5x' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): 5x
--file DIR/clock freeze @0 --for '5 m' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): 5 m
--file DIR/clock freeze @0 --for '' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m):
--file DIR/clock freeze @0 --for 'm' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): m
--file DIR/clock freeze @0 --for '1.5.2h' => 2: warpkit-clock: not a duration (seconds, or a number with s, m, h or d: 90, 30m): 1.5.2h
--file DIR/clock scale 2 --for=0 => 2: warpkit-clock: a duration must be longer than 0: 0
--file DIR/clock return --for 30m => 2: warpkit-clock: usage: warpkit-clock [--file FILE] freeze INSTANT [--for DURATION] | travel INSTANT [--for DURATION] | scale K [--for DURATION] | return | show [--json] | token ... (warpkit-clock token for its usage)
  INSTANT: @seconds[.micro], or a date text as new DateTimeImmutable() reads it (a relative one from the shared clock's instant)
  K: a number >= 0 (0.5: half speed)
  DURATION: seconds (90) or a number with s, m, h or d (30m); the clock is real again after it
--file DIR/clock show --for 30m => 2: warpkit-clock: usage: warpkit-clock [--file FILE] freeze INSTANT [--for DURATION] | travel INSTANT [--for DURATION] | scale K [--for DURATION] | return | show [--json] | token ... (warpkit-clock token for its usage)
  INSTANT: @seconds[.micro], or a date text as new DateTimeImmutable() reads it (a relative one from the shared clock's instant)
  K: a number >= 0 (0.5: half speed)
  DURATION: seconds (90) or a number with s, m, h or d (30m); the clock is real again after it
--file DIR/clock freeze --for 30m => 2: warpkit-clock: usage: warpkit-clock [--file FILE] freeze INSTANT [--for DURATION] | travel INSTANT [--for DURATION] | scale K [--for DURATION] | return | show [--json] | token ... (warpkit-clock token for its usage)
  INSTANT: @seconds[.micro], or a date text as new DateTimeImmutable() reads it (a relative one from the shared clock's instant)
  K: a number >= 0 (0.5: half speed)
  DURATION: seconds (90) or a number with s, m, h or d (30m); the clock is real again after it
still generation 1 at 1330837567
--file warpkit-clock-%d freeze @0 => 2: warpkit-clock: the working folder is gone (removed, or no longer reachable by its name): give --file a full path
bool(false)
