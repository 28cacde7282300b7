--TEST--
Request clock: a key file owned by another user than root or the one starting PHP is refused
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
if (trim((string) shell_exec('id -u')) !== '0') die('skip needs root to give a file to another user'); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$key = rc_key();
chown($key, 'nobody');
$out = warpkit_run_child('<?php echo "";', ["warpkit.request_clock_key=$key", 'error_log=', 'log_errors=1']);
echo str_replace(dirname($key), 'DIR', preg_replace('/^\[[^]]*\] /m', '', $out));
?>
--EXPECT--
warpkit: the request clock key file DIR/key belongs to another user than root or the one that starts the server: chown root DIR/key; request clock tokens are not honoured.
