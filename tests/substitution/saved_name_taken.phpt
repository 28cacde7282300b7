--TEST--
A saved name another extension already owns: the engine starts with one warning, and that function stays the host's in every request
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
if (!is_file((string) getenv('WARPKIT_FIXTURE_SO'))) die('skip needs the origtime fixture (WARPKIT_FIXTURE_SO)'); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

$probe = '<?php
warpkit_freeze(42);
echo "time() ", time() === 42 ? "mocked" : "the host\'s", "; ";
echo "warpkit_orig_time() ", warpkit_orig_time(), "; ";
echo "date() ", date("Y") === "1970" ? "mocked" : "real";';

warpkit_serve(['probe.php' => $probe], function ($get, $log) {
    for ($i = 1; $i <= 3; $i++) {
        echo "request $i: ", trim($get('/probe.php')), "\n";
    }
    echo 'startup: ', preg_replace('/^\[[^]]+\] /m', '', trim($log())), "\n";
}, ['extension' => getenv('WARPKIT_FIXTURE_SO'), 'log_errors' => '1', 'display_startup_errors' => '0']);
?>
--EXPECT--
request 1: time() the host's; warpkit_orig_time() owned by the origtime fixture; date() mocked
request 2: time() the host's; warpkit_orig_time() owned by the origtime fixture; date() mocked
request 3: time() the host's; warpkit_orig_time() owned by the origtime fixture; date() mocked
startup: PHP Warning:  PHP Startup: warpkit couldn't create function warpkit_orig_time because already exists. in Unknown on line 0
