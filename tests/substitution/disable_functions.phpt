--TEST--
disable_functions holds: a disabled host function stays disabled under its own name, is not reachable as warpkit_orig_*, and the module's own name for it reports it disabled
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1']); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';
$probe = <<<'PHP'
<?php
foreach (['time', 'microtime', 'gettimeofday', 'date'] as $f) {
    printf("%s: %s, warpkit_orig_%s: %s\n", $f, function_exists($f) ? 'exists' : 'gone',
        $f, function_exists("warpkit_orig_$f") ? 'exists' : 'gone');
}
// Whatever shape the engine gives a disabled function (7.4 keeps a stand-in that warns, 8.x
// removes it), calling it gives no clock.
foreach (['time', 'microtime', 'warpkit_microtime', 'warpkit_gettimeofday'] as $f) {
    set_error_handler(function ($no, $msg) use (&$warning) { $warning = $msg; return true; });
    $warning = '';
    try {
        $r = var_export($f(true), true);
    } catch (Error $e) {
        $r = 'Error';
    }
    restore_error_handler();
    $disabled = $r === 'Error' || ($r === 'NULL' && strpos($warning, 'has been disabled for security reasons') !== false);
    echo "$f(): ", $disabled ? 'disabled' : "answered $r", "\n";
}
warpkit_freeze(86400);
echo 'date: ', date('Y-m-d'), "\n";
PHP;
echo warpkit_run_child($probe, ['disable_functions=time,microtime,gettimeofday', 'date.timezone=UTC']);
?>
--EXPECT--
time: gone, warpkit_orig_time: gone
microtime: gone, warpkit_orig_microtime: gone
gettimeofday: gone, warpkit_orig_gettimeofday: gone
date: exists, warpkit_orig_date: exists
time(): disabled
microtime(): disabled
warpkit_microtime(): disabled
warpkit_gettimeofday(): disabled
date: 1970-01-02
