--TEST--
Shared clock: a CLI controller that names its file (no warpkit.shared_clock) reads its own state as followed
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
if (trim((string) shell_exec('id -u')) !== '0' || trim((string) shell_exec('command -v setpriv')) === '') die('skip needs root and setpriv');
?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
// A folder of nobody's own, and nobody's CLI moving and reading the file in it.
$dir = shared_folder() . '/nobody';
mkdir($dir, 0755);
chown($dir, 'nobody');
$code = "$dir/run.php";
file_put_contents($code, '<?php warpkit_shared_freeze(1330837567, "' . $dir . '/clock");
$s = warpkit_shared_state("' . $dir . '/clock");
echo $s["status"], " ", $s["mode"], " ", var_export($s["reason"], true), "\n";');
chmod($code, 0644);
$cmd = ['setpriv', '--reuid=nobody', '--regid=nogroup', '--clear-groups', PHP_BINARY, '-n'];
// The module from a copy nobody may read.
foreach (warpkit_engine_ini() as $setting) {
    if (preg_match('/^(zend_)?extension=(\/.*)$/', $setting, $m)) {
        $copy = "$dir/" . basename($m[2]);
        copy($m[2], $copy);
        chmod($copy, 0644);
        $setting = "{$m[1]}extension=$copy";
    }
    array_push($cmd, '-d', $setting);
}
$cmd[] = $code;
echo shell_exec(implode(' ', array_map('escapeshellarg', $cmd)) . ' 2>&1');
?>
--EXPECT--
followed frozen NULL
