--TEST--
Request clock: bin/warpkit-clock token freeze|travel mints the token a server with the same key honours, without the module; its refusals
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'php' => 80000, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$key = rc_key();
$mint = function (string $args, bool $module = false, array $env = []) use ($key) {
    // bin/warpkit-clock splits $PHP into words, as a shell user writes it.
    $php = PHP_BINARY . ' -n' . ($module ? ' -d extension=' . warpkit_module_path() . " -d warpkit.request_clock_key=$key" : '');
    $vars = 'PHP=' . escapeshellarg($php);
    foreach ($env as $k => $v) {
        $vars .= " $k=" . escapeshellarg($v);
    }
    exec("$vars " . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock') . " token $args 2>&1", $lines, $status);
    return [$status, str_replace($key, 'KEY', implode("\n", $lines))];
};
warpkit_serve(['now.php' => RC_PAGE], function ($get, $log) use ($mint, $key) {
    foreach ([
        ['freeze @1330837567 --host 127.0.0.1 --key ' . escapeshellarg($key)],
        ['freeze "2000-01-01 12:00 UTC" --host=127.0.0.1 --for 90 --key=' . escapeshellarg($key)],
        ['travel @946684800 --speed 0 --host 127.0.0.1', true],   // the module's setting names the key
        ['freeze @86400 --host 127.0.0.1', false, ['WARPKIT_REQUEST_CLOCK_KEY' => $key]],
        ['freeze @86400 --host elsewhere:80 --key ' . escapeshellarg($key)],
    ] as $case) {
        [$status, $token] = $mint(...$case);
        $fields = explode('~', $token);
        echo str_replace(escapeshellarg($key), 'KEY', $case[0]), " => $status: ", count($fields), ' fields, for ', $fields[6] ?? '?', ' in force ', ($fields[5] ?? 0) - (int) ($fields[4] ?? 0), ' s: ',
            $get('/now.php', ["Warpkit-Clock: $token"]);
    }
    echo rc_warnings($log);
}, ['warpkit.request_clock_key' => $key]);
foreach (['freeze @1 --key KEYFILE', 'freeze @1 --host a', 'freeze nonsense --host a --key KEYFILE', 'freeze @1 --host "a b" --key KEYFILE',
          'freeze @1 --host a --for 0 --key KEYFILE', 'freeze @1 --speed 2 --host a --key KEYFILE', 'travel @1 --speed -1 --host a --key KEYFILE',
          'freeze @1 --host a --key /nonexistent', 'scale 2'] as $args) {
    [$status, $text] = $mint(str_replace('KEYFILE', escapeshellarg($key), $args));
    echo "$args => $status: ", strtok($text, "\n"), "\n";
}
?>
--EXPECT--
freeze @1330837567 --host 127.0.0.1 --key KEY => 0: 8 fields, for 127.0.0.1 in force 600 s: 2012-03-04 05:06:07 token
freeze "2000-01-01 12:00 UTC" --host=127.0.0.1 --for 90 --key=KEY => 0: 8 fields, for 127.0.0.1 in force 90 s: 2000-01-01 12:00:00 token
travel @946684800 --speed 0 --host 127.0.0.1 => 0: 8 fields, for 127.0.0.1 in force 600 s: 2000-01-01 00:00:00 token
freeze @86400 --host 127.0.0.1 => 0: 8 fields, for 127.0.0.1 in force 600 s: 1970-01-02 00:00:00 token
freeze @86400 --host elsewhere:80 --key KEY => 0: 8 fields, for elsewhere:80 in force 600 s: real real
  warpkit: a request's clock token is for another host than the request's; it runs on the real clock.
freeze @1 --key KEYFILE => 2: warpkit-clock: usage: warpkit-clock token freeze INSTANT --host HOST [--for DURATION] [--key FILE]
freeze @1 --host a => 2: warpkit-clock: no key file: give --key FILE, set warpkit.request_clock_key, or $WARPKIT_REQUEST_CLOCK_KEY
freeze nonsense --host a --key KEYFILE => 1: warpkit-clock: not an instant: nonsense
freeze @1 --host "a b" --key KEYFILE => 1: warpkit-clock: not a host (name[:port]): a b
freeze @1 --host a --for 0 --key KEYFILE => 2: warpkit-clock: a duration must be longer than 0: 0
freeze @1 --speed 2 --host a --key KEYFILE => 2: warpkit-clock: usage: warpkit-clock token freeze INSTANT --host HOST [--for DURATION] [--key FILE]
travel @1 --speed -1 --host a --key KEYFILE => 2: warpkit-clock: not a factor (a finite number >= 0): -1
freeze @1 --host a --key /nonexistent => 1: warpkit-clock: cannot read the request clock key file /nonexistent
scale 2 => 2: warpkit-clock: usage: warpkit-clock token freeze INSTANT --host HOST [--for DURATION] [--key FILE]
