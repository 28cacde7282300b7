<?php
// Calls per second of the time functions a test suite leans on, on the real or the frozen clock.
//   php [-d extension=warpkit.so] bench/clock_calls.php [real|frozen] [seconds per case]
date_default_timezone_set('UTC');
$mode = $argv[1] ?? 'real';
$budget = (float) ($argv[2] ?? 0.3);
if ($mode === 'frozen') {
    warpkit_freeze(new DateTime('2012-03-04 05:06:07.5'));
}
$now = function_exists('warpkit_orig_microtime') ? 'warpkit_orig_microtime' : 'microtime';

$cases = [
    'time()' => function () { return time(); },
    "date('Y-m-d H:i:s')" => function () { return date('Y-m-d H:i:s'); },
    'microtime(true)' => function () { return microtime(true); },
    "strtotime('+1 day')" => function () { return strtotime('+1 day'); },
    'mktime(0, 0, 0)' => function () { return mktime(0, 0, 0); },
    'new DateTime()' => function () { return new DateTime(); },
    "new DateTime('+1 day')" => function () { return new DateTime('+1 day'); },
    "DateTime::createFromFormat('Y-m-d', ...)" => function () { return DateTime::createFromFormat('Y-m-d', '2000-01-01'); },
];
foreach ($cases as $label => $f) {
    $n = 0;
    $start = $now(true);
    do {
        for ($i = 0; $i < 100; $i++) {
            $f();
        }
        $n += 100;
        $elapsed = $now(true) - $start;
    } while ($elapsed < $budget);
    printf("%-42s %12.0f calls/s %8.2f us/call\n", $label, $n / $elapsed, 1e6 * $elapsed / $n);
}
