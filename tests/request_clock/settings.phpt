--TEST--
Request clock: warpkit.request_clock=0 switches tokens off without a word; warpkit.request_clock_max_lifetime bounds how far ahead a token may expire; a shared clock is what a refused token's request runs on
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$key = rc_key();
$shared = shared_folder() . '/clock';
$runs = [
    'warpkit.request_clock=0' => ['warpkit.request_clock' => '0'],
    'warpkit.request_clock_max_lifetime=60' => ['warpkit.request_clock_max_lifetime' => '60'],
    'following a frozen shared clock' => ['warpkit.shared_clock' => $shared],
];
foreach ($runs as $name => $ini) {
    echo "-- $name\n";
    warpkit_serve(['now.php' => RC_PAGE], function ($get, $log) use ($key, $shared) {
        warpkit_shared_freeze(946684800, $shared);
        foreach ([50, 120] as $for) {
            echo "expiring in $for s: ", $get('/now.php', ['Warpkit-Clock: ' . rc_token($key, ['expires' => (string) (time() + $for)])]);
        }
        echo 'a bad one: ', $get('/now.php', ['Warpkit-Clock: ' . rc_token($key, ['host' => 'elsewhere', 'expires' => (string) (time() + 50)])]);
        echo 'none: ', $get('/now.php');
        echo rc_warnings($log);
    }, $ini + ['warpkit.request_clock_key' => $key]);
}
?>
--EXPECTF--
-- warpkit.request_clock=0
expiring in 50 s: real real
expiring in 120 s: real real
a bad one: real real
none: real real
-- warpkit.request_clock_max_lifetime=60
expiring in 50 s: 2012-03-04 05:06:07 token
expiring in 120 s: real real
a bad one: real real
none: real real
  warpkit: a request's clock token expires further ahead than warpkit.request_clock_max_lifetime allows; it runs on the real clock.
  warpkit: a request's clock token is for another host than the request's; it runs on the real clock.
-- following a frozen shared clock
expiring in 50 s: 2012-03-04 05:06:07 token
expiring in 120 s: 2012-03-04 05:06:07 token
a bad one: 2000-01-01 00:00:00 shared
none: 2000-01-01 00:00:00 shared
  warpkit: following the shared clock file %s
  warpkit: a request's clock token is for another host than the request's; it runs on the shared clock.
