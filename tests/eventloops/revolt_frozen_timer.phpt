--TEST--
Revolt 1.0 (Amp v3's loop): a loop with a 60-second timer, watching a loopback socket, finishes at once under a frozen clock with warpkit.mock_select and warpkit.mock_sleep, its timer due at the mocked 60 seconds and hrtime() moved with it; without mock_select its timer is still pending after a short real wait
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc';
warpkit_require(['func_override' => '1', 'server' => true, 'php' => 80100]);
if (!is_file('/usr/share/php/Revolt/EventLoop/autoload.php')) {
    die('skip needs php-revolt-event-loop (Revolt 1.0)');
} ?>
--INI--
date.timezone=UTC
warpkit.mock_sleep=1
--FILE--
<?php
require '/usr/share/php/Revolt/EventLoop/autoload.php';
use Revolt\EventLoop;

// A loop that serves a loopback socket and ends when its 60-second timer fires; a pipe from a
// child that writes after a real 300ms stops it earlier, if the timer has not fired by then.
function run_program(): array
{
    $server = stream_socket_server('tcp://127.0.0.1:0', $errno, $error);
    stream_set_blocking($server, false);
    $waker = proc_open([PHP_BINARY, '-n', '-r', 'usleep(300000); echo "x";'], [1 => ['pipe', 'w']], $pipes);
    $fired = null;
    $started = [time(), hrtime(true)];
    $real = warpkit_orig_microtime(true);
    $watchers = [];
    $watchers[] = EventLoop::onReadable($server, function ($id, $s) { stream_socket_accept($s, 0); });
    $watchers[] = EventLoop::delay(60, function () use (&$fired, $started, &$watchers) {
        $fired = sprintf('%d mocked seconds, hrtime %d s', time() - $started[0], intdiv(hrtime(true) - $started[1], 1_000_000_000));
        array_map([EventLoop::class, 'cancel'], $watchers);
    });
    $watchers[] = EventLoop::onReadable($pipes[1], function ($id, $pipe) use (&$watchers) {
        fread($pipe, 1);
        array_map([EventLoop::class, 'cancel'], $watchers);
    });
    EventLoop::run();
    $real = warpkit_orig_microtime(true) - $real;
    EventLoop::setDriver((new EventLoop\DriverFactory())->create());  // a fresh loop for the next run
    fclose($pipes[1]);
    proc_close($waker);
    fclose($server);
    return [$fired, $real];
}

echo get_class(EventLoop::getDriver()), "\n";
foreach (['1', '0'] as $setting) {
    ini_set('warpkit.mock_select', $setting);
    warpkit_freeze(1700000000);
    [$fired, $real] = run_program();
    printf("mock_select=%s: %s, real time %s\n", $setting,
        $fired === null ? 'timer still pending' : "timer fired after $fired",
        $real < 0.2 ? 'at once' : ($real >= 0.29 ? 'the waker\'s 300ms' : "$real s"));
}
?>
--EXPECT--
Revolt\EventLoop\Driver\StreamSelectDriver
mock_select=1: timer fired after 60 mocked seconds, hrtime 60 s, real time at once
mock_select=0: timer still pending, real time the waker's 300ms
