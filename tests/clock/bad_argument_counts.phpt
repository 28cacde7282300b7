--TEST--
The clock controls answer a wrong number of arguments with their warning and false (freeze, travel), the engine's own check (scale), or by ignoring the extra ones (return, warpkit_time)
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc';
// 8.x debug engines abort any internal call whose argument count its declared signature refuses
// unless the call threw; the documented answer here is a warning and false, never a throw.
if (PHP_VERSION_ID >= 80000 && PHP_DEBUG) die('skip the debug engine refuses non-throwing argument count errors'); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
warpkit_freeze(1000);
foreach (['warpkit_freeze', 'warpkit_travel', 'Warpkit::freeze', 'Warpkit::travel', 'warpkit_scale',
          'warpkit_return', 'Warpkit::return', 'warpkit_time'] as $fn) {
    foreach (['no argument' => [], 'one too many' => $fn === 'warpkit_return' || $fn === 'Warpkit::return' || $fn === 'warpkit_time' ? [1] : [1, 2]] as $label => $args) {
        $out = warpkit_kind(warpkit_outcome(function () use ($fn, $args) { return $fn(...$args); }));
        $clock = warpkit_time() === 1000 ? '1000' : (abs(warpkit_time() - time()) <= 1 ? 'real' : warpkit_time());
        printf("%s(%s): %s, clock %s\n", $fn, $label, $out, $clock);
        warpkit_freeze(1000);
    }
}
?>
--EXPECT--
warpkit_freeze(no argument): false [warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
warpkit_freeze(one too many): false [warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
warpkit_travel(no argument): false [warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
warpkit_travel(one too many): false [warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
Warpkit::freeze(no argument): false [Warpkit::freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
Warpkit::freeze(one too many): false [Warpkit::freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
Warpkit::travel(no argument): false [Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
Warpkit::travel(one too many): false [Warpkit::travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.], clock 1000
warpkit_scale(no argument): refused by the argument check, clock 1000
warpkit_scale(one too many): refused by the argument check, clock 1000
warpkit_return(no argument): true, clock real
warpkit_return(one too many): true, clock real
Warpkit::return(no argument): true, clock real
Warpkit::return(one too many): true, clock real
warpkit_time(no argument): 1000, clock 1000
warpkit_time(one too many): 1000, clock 1000
