--TEST--
Module information page: the waits of stream_select() and socket_select() are not listed as missing the mock clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
require __DIR__ . '/../child.inc';
if (trim(warpkit_run_child('<?php echo extension_loaded("sockets") ? "yes" : "no";', ['extension=sockets'])) !== 'yes') die('skip no shared sockets module');
?>
--FILE--
<?php
require __DIR__ . '/../child.inc';
$out = warpkit_run_child('<?php (new ReflectionExtension("warpkit"))->info();', ['extension=sockets']);
preg_match('/Not following the mock clock => (.*)/', $out, $m);
$listed = isset($m[1]) ? array_map('trim', explode(',', $m[1])) : ['(no such row)'];
foreach (['stream_select', 'socket_select'] as $wait) {
    echo $wait, in_array($wait, $listed, true) ? ' is listed' : ' follows', "\n";
}
?>
--EXPECT--
stream_select follows
socket_select follows
