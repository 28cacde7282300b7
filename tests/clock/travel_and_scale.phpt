--TEST--
warpkit_travel runs on from an instant; warpkit_scale sets the speed
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
--FILE--
<?php
// Real time between two reads is measured, so the checks hold however loaded the machine is.
function elapsed_ratio(float $pause): float
{
    $m0 = warpkit_microtime(true);
    $r0 = warpkit_orig_microtime(true);
    usleep((int) ($pause * 1e6));
    $m1 = warpkit_microtime(true);
    $r1 = warpkit_orig_microtime(true);
    return ($m1 - $m0) / ($r1 - $r0);
}
function near(float $ratio, float $want): string
{
    return abs($ratio - $want) <= 0.05 * max(1, $want) + 0.01 ? "~$want" : "off ($ratio, want $want)";
}

warpkit_travel(1330837567);
$t = warpkit_time();
echo "travel: ", $t >= 1330837567 && $t <= 1330837567 + 5 ? 'ok' : "off $t", ", speed ", near(elapsed_ratio(0.2), 1), "\n";

warpkit_travel(-86400 * 365 * 100);   // a century before the epoch
$t = warpkit_time();
echo "before 1970: ", $t >= -86400 * 365 * 100 && $t <= -86400 * 365 * 100 + 5 ? 'ok' : "off $t", ", speed ", near(elapsed_ratio(0.2), 1), "\n";

warpkit_travel(new DateTimeImmutable('2030-01-01 00:00:00.750000 UTC'));
printf("travel to a date object: %s\n", abs(warpkit_microtime(true) - 1893456000.75) < 5 ? 'ok' : 'off');

warpkit_scale(10);
echo "scale 10: ", near(elapsed_ratio(0.2), 10), "\n";

warpkit_scale(0);
$a = warpkit_microtime(true);
usleep(100000);
echo "scale 0 stops the clock: ", var_export($a === warpkit_microtime(true), true), ", still mocked: ", var_export(warpkit_time() !== warpkit_orig_time(), true), "\n";

warpkit_freeze(1000000000);
warpkit_scale(2);
$t = warpkit_time();
echo "scale a frozen clock: runs on from ", $t >= 1000000000 && $t <= 1000000010 ? 'the frozen instant' : "elsewhere ($t)", ", speed ", near(elapsed_ratio(0.2), 2), "\n";

warpkit_scale(10);
warpkit_return();
echo "return: ", abs(warpkit_time() - time()) <= 2 ? 'real' : 'mocked', "\n";
warpkit_travel(2000000000);
echo "travel after return keeps factor: ", near(elapsed_ratio(0.2), 10), "\n";
?>
--EXPECT--
travel: ok, speed ~1
before 1970: ok, speed ~1
travel to a date object: ok
scale 10: ~10
scale 0 stops the clock: true, still mocked: true
scale a frozen clock: runs on from the frozen instant, speed ~2
return: real
travel after return keeps factor: ~10
