--TEST--
Request clock: a signed token in the Warpkit-Clock header or the warpkit_clock cookie is the request's base clock: every reader, REQUEST_TIME, hrtime, mocked sleep and select; own controls over it, warpkit_return() back to it
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$key = rc_key();
$page = <<<'PHP'
<?php
$s = warpkit_state();
echo date('Y-m-d H:i:s'), ' ', $s['source'], ' ', $s['mode'], "\n";
echo 'REQUEST_TIME ', $_SERVER['REQUEST_TIME'] === time() ? 'at it' : $_SERVER['REQUEST_TIME'], ', ',
    (new DateTime())->format('U') === (string) time() ? 'DateTime at it' : 'DateTime differs', ', ',
    warpkit_request_clock_token() === ($_SERVER['HTTP_WARPKIT_CLOCK'] ?? $_COOKIE['warpkit_clock'] ?? null) ? 'its token' : 'another token', "\n";
$h = hrtime(true);
usleep(2500000);
echo 'slept: ', date('H:i:s'), ' hrtime +', round((hrtime(true) - $h) / 1e9, 1), "\n";
$pair = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0);
$r = [$pair[0]];
$w = $e = null;
echo 'selected: ', stream_select($r, $w, $e, 5), ' at ', date('H:i:s'), "\n";
warpkit_freeze(86400);
echo 'own: ', gmdate('Y-m-d', time()), ' ', warpkit_state()['source'], ', REQUEST_TIME ', $_SERVER['REQUEST_TIME'], "\n";
warpkit_return();
echo 'returned: ', date('Y-m-d H:i:s'), ' ', warpkit_state()['source'], ', REQUEST_TIME ', $_SERVER['REQUEST_TIME'], "\n";
PHP;
warpkit_serve(['p.php' => $page, 'now.php' => RC_PAGE], function ($get, $log) use ($key) {
    $frozen = rc_token($key);
    echo "-- header\n", $get('/p.php', ["Warpkit-Clock: $frozen"]);
    echo "-- cookie\n", $get('/p.php', ["Cookie: a=1; warpkit_clock=$frozen; b=2"]);
    echo "-- the header wins over the cookie\n";
    echo $get('/now.php', ['Warpkit-Clock: ' . rc_token($key, ['at' => '946684800']), "Cookie: warpkit_clock=$frozen"]);
    echo "-- travelling at 60 from its issue time, 10 s ago: 10 minutes on\n";
    $travel = rc_token($key, ['at' => '946684800.5', 'speed' => '60', 'issued' => sprintf('%.6F', microtime(true) - 10)]);
    echo substr($get('/now.php', ["Warpkit-Clock: $travel"]), 0, 16), "\n";
    echo "-- half speed, 20 s ago\n";
    echo $get('/now.php', ['Warpkit-Clock: ' . rc_token($key, ['at' => '946684800', 'speed' => '1/2', 'issued' => sprintf('%.6F', microtime(true) - 20)])]);
    echo "-- the next request without a token\n", $get('/now.php');
    echo "-- warnings:\n", rc_warnings($log);
}, ['warpkit.request_clock_key' => $key, 'warpkit.mock_sleep' => '1', 'warpkit.mock_select' => '1']);
?>
--EXPECT--
-- header
2012-03-04 05:06:07 token real
REQUEST_TIME at it, DateTime at it, its token
slept: 05:06:09 hrtime +2.5
selected: 0 at 05:06:14
own: 1970-01-02 own, REQUEST_TIME 86400
returned: 2012-03-04 05:06:14 token, REQUEST_TIME 1330837567
-- cookie
2012-03-04 05:06:07 token real
REQUEST_TIME at it, DateTime at it, its token
slept: 05:06:09 hrtime +2.5
selected: 0 at 05:06:14
own: 1970-01-02 own, REQUEST_TIME 86400
returned: 2012-03-04 05:06:14 token, REQUEST_TIME 1330837567
-- the header wins over the cookie
2000-01-01 00:00:00 token
-- travelling at 60 from its issue time, 10 s ago: 10 minutes on
2000-01-01 00:10
-- half speed, 20 s ago
2000-01-01 00:00:10 token
-- the next request without a token
real real
-- warnings:
