--TEST--
Carbon (Debian's php-nesbot-carbon) follows a travelling clock: Carbon::now() starts at the instant and advances at the speed factor; real again after warpkit_return()
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['php' => 80000, 'func_override' => '1']);
if (!is_file('/usr/share/php/Carbon/autoload.php')) {
    die('skip needs php-nesbot-carbon');
}
?>
--INI--
include_path=/usr/share/php
date.timezone=Europe/Berlin
error_reporting=E_ALL & ~E_DEPRECATED
--FILE--
<?php
require 'Carbon/autoload.php';

use Carbon\Carbon;
use Carbon\CarbonImmutable;

$real = function () { return warpkit_orig_microtime(true); };
$at = function ($carbon) { return (float) $carbon->format('U.u'); };
$destination = new DateTime('2030-06-01 12:00:00', new DateTimeZone('UTC'));
$t = (float) $destination->format('U');

// factor => how long to wait on the real clock
foreach ([1 => 0.3, 10 => 0.2, 60 => 0.2, 3600 => 0.1] as $factor => $wait) {
    $r0 = $real();
    warpkit_travel($destination);
    warpkit_scale($factor);
    $a = Carbon::now();
    $r1 = $real();
    while ($real() < $r1 + $wait) {
        usleep(10000);
    }
    $r2 = $real();
    $b = CarbonImmutable::now();
    $c = Carbon::now();
    $r3 = $real();
    // The clock ran at $factor times the real time between the readings, give or take the time
    // the readings themselves took.
    $mocked = $at($c) - $at($a);
    $low = $factor * ($r2 - $r1);
    $high = $factor * ($r3 - $r0);
    printf("x%d: starts at the instant %s, advances at the factor %s, CarbonImmutable too %s\n", $factor,
        $at($a) >= $t && $at($a) <= $t + $factor * ($r1 - $r0) + 1e-6 ? 'yes' : 'NO: ' . $a->format('Y-m-d H:i:s.u'),
        $mocked >= $low - 1e-6 && $mocked <= $high + 1e-6 ? 'yes' : sprintf('NO: %.6f s, not in [%.6f, %.6f]', $mocked, $low, $high),
        $at($b) >= $at($a) + $low - 1e-6 && $at($b) <= $at($c) ? 'yes' : 'NO: ' . $b->format('Y-m-d H:i:s.u'));
}
echo 'a day at x86400 in ', (function () use ($destination) {
    warpkit_travel($destination);
    warpkit_scale(86400);
    $start = Carbon::now();
    usleep(1100000);
    // Carbon 3's difference is signed and fractional; 2's a whole magnitude.
    $days = abs(Carbon::now()->diffInDays($start));
    return $days >= 1 && $days <= 2 ? 'about a second' : 'NOT a second';
})(), "\n";

warpkit_return();
$r0 = $real();
$now = Carbon::now();
$r1 = $real();
echo 'returned: ', $at($now) >= $r0 && $at($now) <= $r1 ? 'real' : 'NOT REAL: ' . $now->format('Y-m-d H:i:s.u'), "\n";
?>
--EXPECT--
x1: starts at the instant yes, advances at the factor yes, CarbonImmutable too yes
x10: starts at the instant yes, advances at the factor yes, CarbonImmutable too yes
x60: starts at the instant yes, advances at the factor yes, CarbonImmutable too yes
x3600: starts at the instant yes, advances at the factor yes, CarbonImmutable too yes
a day at x86400 in about a second
returned: real
