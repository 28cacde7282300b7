--TEST--
The blocks take their instant by the freeze/travel table: the engine's own int conversion in the caller's mode
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
declare(strict_types=0);
$seen = function () { return time(); };
foreach (['"5"' => "5", 'true' => true, '7.0' => 7.0, '" 9"' => " 9"] as $label => $at) {
    echo "coercive run_frozen($label): ", var_export(warpkit_run_frozen($at, $seen), true), "\n";
}
echo "then: ", warpkit_state()['mode'], "\n";
// A file of its own says strict_types for the caller.
$strict = tempnam(sys_get_temp_dir(), 'warpkit-strict-');
file_put_contents($strict, '<?php declare(strict_types=1);
return function () {
    return [@warpkit_run_frozen("5", function () { return "ran"; }), @warpkit_run_travelling(5, function () { return time(); })];
};');
$call = require $strict;
unlink($strict);
echo "strict: ", var_export($call(), true) === var_export([false, 5], true) ? "refused, then taken" : var_export($call(), true), "\n";
?>
--EXPECT--
coercive run_frozen("5"): 5
coercive run_frozen(true): 1
coercive run_frozen(7.0): 7
coercive run_frozen(" 9"): 9
then: real
strict: refused, then taken
