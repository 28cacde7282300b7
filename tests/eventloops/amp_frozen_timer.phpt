--TEST--
Amp 2.6: a program with a 60-second timer, watching a loopback socket, finishes at once under a frozen clock with warpkit.mock_select and warpkit.mock_sleep; without mock_select its timer is still pending after a short real wait
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/amp.inc'; warpkit_amp_skip();
warpkit_require(['func_override' => '1', 'server' => true]); ?>
--INI--
date.timezone=UTC
; Amp 2.6 predates 8.4's deprecation of implicitly nullable parameters
error_reporting=E_ALL & ~E_DEPRECATED
warpkit.mock_sleep=1
--FILE--
<?php
require __DIR__ . '/amp.inc';
warpkit_load_amp();
use Amp\Loop;

// A loop that serves a loopback socket and ends when its 60-second timer fires; a pipe from a
// child that writes after a real 300ms stops it earlier, if the timer has not fired by then.
function run_program(): array
{
    $server = stream_socket_server('tcp://127.0.0.1:0', $errno, $error);
    stream_set_blocking($server, false);
    $waker = proc_open([PHP_BINARY, '-n', '-r', 'usleep(300000); echo "x";'], [1 => ['pipe', 'w']], $pipes);
    $fired = null;
    $started = time();
    $real = warpkit_orig_microtime(true);
    Loop::run(function () use ($server, $pipes, &$fired, $started) {
        Loop::onReadable($server, function ($id, $s) { stream_socket_accept($s, 0); });
        Loop::delay(60000, function () use (&$fired, $started) { $fired = time() - $started; Loop::stop(); });
        Loop::onReadable($pipes[1], function ($id, $pipe) { fread($pipe, 1); Loop::stop(); });
    });
    $real = warpkit_orig_microtime(true) - $real;
    Loop::set((new Loop\DriverFactory)->create());  // a fresh loop for the next run
    fclose($pipes[1]);
    proc_close($waker);
    fclose($server);
    return [$fired, $real];
}

foreach (['1', '0'] as $setting) {
    ini_set('warpkit.mock_select', $setting);
    warpkit_freeze(1700000000);
    [$fired, $real] = run_program();
    printf("mock_select=%s: %s, real time %s\n", $setting,
        $fired === null ? 'timer still pending' : "timer fired after $fired mocked seconds",
        $real < 0.2 ? 'at once' : ($real >= 0.29 ? 'the waker\'s 300ms' : "$real s"));
}
?>
--EXPECT--
mock_select=1: timer fired after 60 mocked seconds, real time at once
mock_select=0: timer still pending, real time the waker's 300ms
