--TEST--
warpkit.mock_select in a follower of the shared clock: a wait follows the clock the request answers from (the shared clock frozen or travelling, the request's own, a block's)
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/../shared/shared.inc';
$file = shared_folder() . '/clock';
warpkit_shared_freeze(1000, $file);
$child = '<?php
$file = "' . $file . '";
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, STREAM_IPPROTO_IP);
function wait_on($stream, int $sec, int $usec = 0): int
{
    $r = [$stream];
    $w = $e = null;
    return stream_select($r, $w, $e, $sec, $usec);
}
// What a wait of $sec s answers, the real time it took and how far the clock moved: exactly, or
// on a running clock the timeout and what the real time took besides.
function waits(string $label, $stream, int $sec, int $usec = 0, bool $running = false): void
{
    $t = warpkit_orig_microtime(true);
    $before = microtime(true);
    $n = wait_on($stream, $sec, $usec);
    $moved = microtime(true) - $before;
    $asked = $sec + $usec / 1e6;
    printf("%-34s answered %d, took %s, clock moved %s\n", $label, $n,
        took(warpkit_orig_microtime(true) - $t),
        !$running ? sprintf("%.6f", $moved) : ($moved >= $asked && $moved < $asked + 3 ? "the timeout and a little" : sprintf("%.6f", $moved)));
}
function took(float $s): string
{
    return $s < 0.05 ? "under 50ms" : ($s >= 0.095 && $s < 0.6 ? "about 0.1s" : sprintf("%.3fs", $s));
}
waits("shared frozen", $a, 1);
waits("shared frozen, 2.5 s", $a, 2, 500000);
fwrite($b, "x");
waits("shared frozen, data ready", $a, 1);
fread($a, 1);
echo "shared clock itself: ", warpkit_shared_state()["now_sec"], ", this request: ", time(), "\n";
warpkit_run_frozen(5000, function () use ($a) {
    waits("a block frozen at 5000", $a, 7);
    echo "in the block: ", time(), "\n";
});
echo "after the block: ", time(), "\n";
warpkit_freeze(9000);
waits("its own clock frozen", $a, 3);
echo "own clock: ", time(), "\n";
warpkit_return();
warpkit_shared_travel(2000, $file);
warpkit_shared_scale(10, $file);
waits("shared travelling at 10", $a, 1, 0, true);
warpkit_shared_scale(0, $file);
waits("shared travelling at 0", $a, 4);
warpkit_shared_return($file);
waits("shared real", $a, 0, 100000, true);
';
echo shared_child($file, $child, ['warpkit.mock_select=1']);
?>
--EXPECT--
shared frozen                      answered 0, took under 50ms, clock moved 1.000000
shared frozen, 2.5 s               answered 0, took under 50ms, clock moved 2.500000
shared frozen, data ready          answered 1, took under 50ms, clock moved 0.000000
shared clock itself: 1000, this request: 1003
a block frozen at 5000             answered 0, took under 50ms, clock moved 7.000000
in the block: 5007
after the block: 1003
its own clock frozen               answered 0, took under 50ms, clock moved 3.000000
own clock: 9003
shared travelling at 10            answered 0, took about 0.1s, clock moved the timeout and a little
shared travelling at 0             answered 0, took under 50ms, clock moved 4.000000
shared real                        answered 0, took about 0.1s, clock moved the timeout and a little
