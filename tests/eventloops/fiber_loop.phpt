--TEST--
A small loop of fibers built on stream_select(), as the modern loops are: under a frozen clock with warpkit.mock_select its timers come due at once and in order, and its streams are served as they become ready
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'php' => 80100]); ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
warpkit.mock_select=1
--FILE--
<?php
final class FiberLoop
{
    private array $timers = [];   // [due in ns, fiber]
    private array $readers = [];  // stream id => [stream, fiber]

    public function delay(float $seconds): void
    {
        $this->timers[] = [hrtime(true) + (int) ($seconds * 1e9), Fiber::getCurrent()];
        Fiber::suspend();
    }

    public function readable($stream): void
    {
        $this->readers[(int) $stream] = [$stream, Fiber::getCurrent()];
        Fiber::suspend();
    }

    public function spawn(callable $f): void
    {
        (new Fiber($f))->start();
    }

    public function run(): void
    {
        while ($this->timers || $this->readers) {
            usort($this->timers, fn ($a, $b) => $a[0] <=> $b[0]);
            $wait = $this->timers ? max(0, $this->timers[0][0] - hrtime(true)) : null;
            $read = array_column($this->readers, 0);
            if ($read) {
                $w = $e = null;
                stream_select($read, $w, $e, $wait === null ? null : intdiv($wait, 1000000000), $wait === null ? null : intdiv($wait % 1000000000, 1000));
                foreach ($read as $stream) {
                    [, $fiber] = $this->readers[(int) $stream];
                    unset($this->readers[(int) $stream]);
                    $fiber->resume();
                }
            } elseif ($wait) {
                usleep(intdiv($wait, 1000));
            }
            while ($this->timers && $this->timers[0][0] <= hrtime(true)) {
                [, $fiber] = array_shift($this->timers);
                $fiber->resume();
            }
        }
    }
}

warpkit_freeze(1700000000);
$start = time();
$real = warpkit_orig_microtime(true);
$loop = new FiberLoop();
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, STREAM_IPPROTO_IP);
$log = function (string $what) use ($start) { echo '+', time() - $start, "s $what\n"; };

$loop->spawn(function () use ($loop, $log) { $loop->delay(3600); $log('the hour-long timer'); });
$loop->spawn(function () use ($loop, $log, $a) {
    for ($i = 0; $i < 3; $i++) {
        $loop->readable($a);
        $log('read ' . fread($a, 100));
    }
});
$loop->spawn(function () use ($loop, $log, $b) {
    foreach ([10, 20, 30] as $at) {
        $loop->delay(10);
        fwrite($b, "message at $at");
        $log("wrote at $at");
    }
});
$loop->run();
echo 'real time: ', warpkit_orig_microtime(true) - $real < 1 ? 'at once' : 'LONG', "\n";
?>
--EXPECT--
+10s wrote at 10
+10s read message at 10
+20s wrote at 20
+20s read message at 20
+30s wrote at 30
+30s read message at 30
+3600s the hour-long timer
real time: at once
