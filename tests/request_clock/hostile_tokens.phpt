--TEST--
Request clock: hostile tokens (bad signature, another key, expired, past the maximum lifetime, another host, truncated, oversized, repeated, malformed) each leave the request on the clock it would have had, with one warning per process and reason that never shows the token
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$key = rc_key();
$other = rc_key(random_bytes(40), 'other');
$good = rc_token($key);
$forged = substr($good, 0, -64) . hash_hmac('sha256', 'something else', file_get_contents($key));
$cases = [
    'valid' => ["Warpkit-Clock: $good"],
    'bad signature' => ["Warpkit-Clock: $forged"],
    'a flipped digit' => ['Warpkit-Clock: ' . substr($good, 0, -1) . ($good[-1] === '0' ? '1' : '0')],
    'another key' => ['Warpkit-Clock: ' . rc_token($other)],
    'another key, this key id' => ['Warpkit-Clock: ' . rc_token($other, ['kid' => substr(hash('sha256', file_get_contents($key)), 0, 16)])],
    'expired' => ['Warpkit-Clock: ' . rc_token($key, ['issued' => (string) (time() - 100), 'expires' => (string) (time() - 1)])],
    'expiry past the maximum' => ['Warpkit-Clock: ' . rc_token($key, ['expires' => (string) (time() + 3700)])],
    'another host' => ['Warpkit-Clock: ' . rc_token($key, ['host' => 'app.test'])],
    'another port' => ['Warpkit-Clock: ' . rc_token($key, ['host' => '127.0.0.1:1'])],
    'truncated' => ['Warpkit-Clock: ' . substr($good, 0, 60)],
    '513 bytes' => ['Warpkit-Clock: ' . str_pad($good, 513, '0', STR_PAD_LEFT)],
    '60 KB' => ['Warpkit-Clock: ' . str_repeat('A', 60000)],
    'a repeated cookie' => ["Cookie: warpkit_clock=$good; x=1; warpkit_clock=$good"],
    // Joined by the server ("a, b": 8.x's php -S, Apache), or one of them alone (7.4's php -S
    // passes the first, nginx 1.22 the last to php-fpm).
    'a repeated header' => ['Warpkit-Clock: wk1~0', "Warpkit-Clock: $good"],
    'issued after it expires' => ['Warpkit-Clock: ' . rc_token($key, ['issued' => (string) (time() + 700)])],
    'a speed past 1e9' => ['Warpkit-Clock: ' . rc_token($key, ['speed' => '1000000001'])],
    'a speed over 0' => ['Warpkit-Clock: ' . rc_token($key, ['speed' => '1/0'])],
    'seven decimals' => ['Warpkit-Clock: ' . rc_token($key, ['at' => '1.1234567'])],
    'an instant past 64 bits' => ['Warpkit-Clock: ' . rc_token($key, ['at' => '9223372036854775808'])],
    'an upper-case signature' => ['Warpkit-Clock: ' . strtoupper(substr($good, 0, 3)) . substr($good, 3)],
    'binary' => ["Warpkit-Clock: wk1~\x01\x7f~~~"],
    'empty' => ['Warpkit-Clock: ', 'X-Empty: 1'],
];
warpkit_serve(['now.php' => RC_PAGE], function ($get, $log) use ($cases, $key, $good) {
    foreach ([1, 2] as $round) {
        echo "-- round $round\n";
        foreach ($cases as $name => $headers) {
            echo "$name: ", $get('/now.php', $headers), rc_warnings($log);
        }
    }
    $all = $log();
    echo strpos($all, substr($good, -64)) === false && strpos($all, bin2hex(file_get_contents($key))) === false
        ? "the log holds no token or key\n" : "the log shows a token or the key\n";
}, ['warpkit.request_clock_key' => $key]);
?>
--EXPECT--
-- round 1
valid: 2012-03-04 05:06:07 token
bad signature: real real
  warpkit: a request's clock token has a wrong signature; it runs on the real clock.
a flipped digit: real real
another key: real real
  warpkit: a request's clock token was signed with another key; it runs on the real clock.
another key, this key id: real real
expired: real real
  warpkit: a request's clock token has expired; it runs on the real clock.
expiry past the maximum: real real
  warpkit: a request's clock token expires further ahead than warpkit.request_clock_max_lifetime allows; it runs on the real clock.
another host: real real
  warpkit: a request's clock token is for another host than the request's; it runs on the real clock.
another port: real real
truncated: real real
  warpkit: a request's clock token is malformed; it runs on the real clock.
513 bytes: real real
  warpkit: a request's clock token is longer than 512 bytes; it runs on the real clock.
60 KB: real real
a repeated cookie: real real
  warpkit: a request's clock token came more than once (a repeated header or cookie); it runs on the real clock.
a repeated header: real real
issued after it expires: real real
a speed past 1e9: real real
a speed over 0: real real
seven decimals: real real
an instant past 64 bits: real real
an upper-case signature: real real
binary: real real
empty: real real
-- round 2
valid: 2012-03-04 05:06:07 token
bad signature: real real
a flipped digit: real real
another key: real real
another key, this key id: real real
expired: real real
expiry past the maximum: real real
another host: real real
another port: real real
truncated: real real
513 bytes: real real
60 KB: real real
a repeated cookie: real real
a repeated header: real real
issued after it expires: real real
a speed past 1e9: real real
a speed over 0: real real
seven decimals: real real
an instant past 64 bits: real real
an upper-case signature: real real
binary: real real
empty: real real
the log holds no token or key
