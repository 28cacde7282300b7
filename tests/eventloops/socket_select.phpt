--TEST--
warpkit.mock_select: socket_select() follows the mock clock like stream_select(), where ext/sockets is loaded
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'server' => true, 'xdebug_develop' => false]);
if (!extension_loaded('sockets') && !is_file(ini_get('extension_dir') . '/sockets.so')) die('skip needs ext/sockets'); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';
$ini = extension_loaded('sockets') ? [] : ['extension=sockets'];
echo warpkit_run_child('<?php
date_default_timezone_set("UTC");
ini_set("warpkit.mock_select", "1");
socket_create_pair(AF_UNIX, SOCK_STREAM, 0, $pair);
warpkit_freeze(1000);
$t = warpkit_orig_microtime(true);
$r = [$pair[0]]; $w = $e = null;
var_dump(socket_select($r, $w, $e, 45), $r, time(), warpkit_orig_microtime(true) - $t < 1);
socket_write($pair[1], "x");
$r = [$pair[0]];
var_dump(socket_select($r, $w, $e, 45), count($r), time());
', $ini);
?>
--EXPECT--
int(0)
array(0) {
}
int(1045)
bool(true)
int(1)
int(1)
int(1045)
