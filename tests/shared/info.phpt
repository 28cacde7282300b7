--TEST--
Shared clock: php --ri shows the file and the state the process sees
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
$info = '<?php ob_start(); (new ReflectionExtension("warpkit"))->info(); echo implode("\n", preg_grep("/^Shared clock/", explode("\n", ob_get_clean()))), "\n";';
echo str_replace($file, 'FILE', shared_child($file, $info));
warpkit_shared_freeze(1330837567, $file);
echo str_replace($file, 'FILE', shared_child($file, $info));
chmod($file, 0666);
echo str_replace($file, 'FILE', shared_child($file, $info));
?>
--EXPECT--
Shared clock file => FILE
Shared clock state => real (no file)
Shared clock refresh => every 5 ms (refresher thread)
Shared clock file => FILE
Shared clock state => frozen at @1330837567.000000, generation 1
Shared clock refresh => every 5 ms (refresher thread)
warpkit: the shared clock file FILE is writable by group or others: chmod go-w FILE; the real clock is used.
Shared clock file => FILE
Shared clock state => real (refused: the file is writable by group or others)
Shared clock refresh => every 5 ms (refresher thread)
