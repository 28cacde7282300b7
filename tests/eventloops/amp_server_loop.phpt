--TEST--
Amp 2.6: a server loop on a frozen clock keeps answering a loopback client that waits for real between requests, while its mocked timers fire
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/amp.inc'; warpkit_amp_skip();
warpkit_require(['func_override' => '1', 'server' => true]); ?>
--INI--
date.timezone=UTC
; Amp 2.6 predates 8.4's deprecation of implicitly nullable parameters
error_reporting=E_ALL & ~E_DEPRECATED
warpkit.mock_sleep=1
warpkit.mock_select=1
--FILE--
<?php
require __DIR__ . '/amp.inc';
warpkit_load_amp();
use Amp\Loop;

$server = stream_socket_server('tcp://127.0.0.1:0', $errno, $error);
stream_set_blocking($server, false);
$address = stream_socket_get_name($server, false);
// The client runs on the real clock in a process of its own: 20 requests, 20ms of real time apart.
$client = proc_open([PHP_BINARY, '-n', '-r', '
    $c = stream_socket_client("tcp://' . $address . '", $errno, $error, 5);
    $answered = 0;
    for ($i = 0; $i < 20; $i++) {
        usleep(20000);
        fwrite($c, "ping $i\n");
        if (fgets($c) === "pong $i\n") {
            $answered++;
        }
    }
    echo $answered;
'], [1 => ['pipe', 'w']], $pipes);

warpkit_freeze(1700000000);
$ticks = 0;
$requests = 0;
Loop::run(function () use ($server, &$ticks, &$requests) {
    Loop::repeat(1000, function () use (&$ticks) { $ticks++; });
    Loop::onReadable($server, function ($id, $s) use (&$requests) {
        $conn = stream_socket_accept($s, 0);
        stream_set_blocking($conn, false);
        $buffer = '';
        Loop::onReadable($conn, function ($watcher, $conn) use (&$buffer, &$requests) {
            $data = fread($conn, 8192);
            if ($data === '' && feof($conn)) {
                Loop::cancel($watcher);
                Loop::stop();
                return;
            }
            $buffer .= $data;
            while (($end = strpos($buffer, "\n")) !== false) {
                fwrite($conn, 'pong ' . substr($buffer, 5, $end - 5) . "\n");
                $buffer = substr($buffer, $end + 1);
                $requests++;
            }
        });
    });
});
$answered = stream_get_contents($pipes[1]);
proc_close($client);
$moved = time() - 1700000000;
printf("client answered %s of 20, server saw %d; timers fired %s; clock moved %s\n", $answered, $requests,
    $ticks > 20 ? 'many times' : "only $ticks times", $moved >= $ticks && $moved <= $ticks + 1 ? 'one second per timer' : "$moved s for $ticks");
?>
--EXPECT--
client answered 20 of 20, server saw 20; timers fired many times; clock moved one second per timer
