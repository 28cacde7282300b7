--TEST--
The clock controls answer a wrong number of arguments with the engine's own check; on 7.4, where that check only warns, freeze and travel give their warning and false and return and warpkit_time ignore extra ones; debug engines agree
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../outcome.inc';
$refusal = 'This function accepts either (DateTimeInterface) OR (int) as arguments.';
warpkit_freeze(1000);
foreach (['warpkit_freeze', 'warpkit_travel', 'Warpkit::freeze', 'Warpkit::travel', 'warpkit_scale',
          'warpkit_return', 'Warpkit::return', 'warpkit_time'] as $fn) {
    $takes_none = in_array($fn, ['warpkit_return', 'Warpkit::return', 'warpkit_time'], true);
    foreach (['no argument' => [], 'one too many' => $takes_none ? [1] : [1, 2]] as $label => $args) {
        $out = warpkit_outcome(function () use ($fn, $args) { return $fn(...$args); });
        $clock = warpkit_time() === 1000 ? '1000' : (abs(warpkit_time() - time()) <= 1 ? 'real' : warpkit_time());
        if (PHP_VERSION_ID < 80000 && $out === "false [$fn(): $refusal]") {
            $out = 'refused by the argument check';
        } elseif (PHP_VERSION_ID < 80000 && $takes_none && $args) {
            $out = $out === ($fn === 'warpkit_time' ? '1000' : 'true') ? 'ignored on 7.4' : $out;
            $clock = $fn === 'warpkit_time' ? $clock : ($clock === 'real' ? '1000' : "not real: $clock");
        }
        printf("%s(%s): %s, clock %s\n", $fn, $label, warpkit_kind($out), $clock);
        warpkit_freeze(1000);
    }
}
?>
--EXPECTF--
warpkit_freeze(no argument): refused by the argument check, clock 1000
warpkit_freeze(one too many): refused by the argument check, clock 1000
warpkit_travel(no argument): refused by the argument check, clock 1000
warpkit_travel(one too many): refused by the argument check, clock 1000
Warpkit::freeze(no argument): refused by the argument check, clock 1000
Warpkit::freeze(one too many): refused by the argument check, clock 1000
Warpkit::travel(no argument): refused by the argument check, clock 1000
Warpkit::travel(one too many): refused by the argument check, clock 1000
warpkit_scale(no argument): refused by the argument check, clock 1000
warpkit_scale(one too many): refused by the argument check, clock 1000
warpkit_return(no argument): true, clock real
warpkit_return(one too many): %r(refused by the argument check|ignored on 7\.4)%r, clock 1000
Warpkit::return(no argument): true, clock real
Warpkit::return(one too many): %r(refused by the argument check|ignored on 7\.4)%r, clock 1000
warpkit_time(no argument): 1000, clock 1000
warpkit_time(one too many): %r(refused by the argument check|ignored on 7\.4)%r, clock 1000
