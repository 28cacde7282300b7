--TEST--
Shared clock: bin/warpkit-clock reads date texts and shows instants near the 64-bit limits as the host does where it still reaches them
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
$at = DateTime::createFromFormat('U', (string) PHP_INT_MAX);
if ($at === false || $at->format('U') !== (string) PHP_INT_MAX) {
    die("skip needs date objects that hold every int (PHP 8's)");
} ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$file = "$dir/clock";
$run = function (string $args, string $zone = 'UTC') use ($dir): array {
    $words = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini(), ["date.timezone=$zone"]) as $setting) {
        array_push($words, '-d', $setting);
    }
    exec('PHP=' . escapeshellarg(implode(' ', $words)) . ' ' . escapeshellarg(__DIR__ . '/../../bin/warpkit-clock')
        . " --file $dir/clock $args 2>&1", $lines, $status);
    return [$status, str_replace($dir, 'DIR', implode("\n", $lines))];
};
$host = function (string $zone, array $s, string $text = 'now'): DateTime {
    date_default_timezone_set($zone);
    warpkit_freeze(DateTime::createFromFormat('U.u', sprintf('%d.%06d', $s['sec'], $s['usec'])));
    $at = new DateTime($text);
    warpkit_return();
    return $at;
};

// The last microseconds before the limit are still instants.
$at = '@' . (PHP_INT_MAX - 86400) . '.5';
foreach (['+1 day', '+1 day +1 second'] as $text) {
    $run("freeze $at");
    [$status, $out] = $run('travel ' . escapeshellarg($text));
    $s = warpkit_shared_state($file);
    echo "$at, $text => $status", $out === '' ? '' : ": $out", "; stored {$s['sec']} {$s['usec']}\n";
}

// A text is read where the host's arithmetic cannot wrap and moved back by whole 400-year cycles:
// the host's own readings at instants it still reaches (10^15 s inside the limits) are the oracle
// for times of day, weekdays, months, a text that names its instant, and the zones' rules.
$texts = ['+1 day', 'noon', 'next monday', 'last day of next month', '+5 weekdays', '+1 month -3 hours', '18:30', '2012-03-04 05:06:07'];
$readings = $shown = 0;
foreach (['UTC', 'Europe/Berlin', 'Australia/Lord_Howe'] as $zone) {
    foreach ([PHP_INT_MAX - 10 ** 15 - 7 * 3600, PHP_INT_MIN + 10 ** 15 + 11 * 3600 + 86400 * 180] as $sec) {
        foreach ($texts as $text) {
            $run("freeze @$sec.25", $zone);
            $base = warpkit_shared_state($file);
            [$status, $out] = $run('freeze ' . escapeshellarg($text), $zone);
            $s = warpkit_shared_state($file);
            $want = $host($zone, $base, $text);
            if ($status !== 0 || $s['sec'] !== (int) $want->format('U') || $s['usec'] !== (int) $want->format('u')) {
                echo "$zone @$sec $text: $status $out, stored {$s['sec']} {$s['usec']}, the host reads {$want->format('U u')}\n";
            }
            $readings++;
        }
        [, $line] = $run('show', $zone);
        $want = $host($zone, warpkit_shared_state($file))->format('Y-m-d\TH:i:s.uP');
        if (strpos($line, "frozen $want @") === false) {
            echo "$zone: shows $line, the host $want\n";
        }
        $shown++;
    }
}
echo "$readings readings, $shown shown\n";
?>
--EXPECT--
@9223372036854689407.5, +1 day => 0; stored 9223372036854775807 500000
@9223372036854689407.5, +1 day +1 second => 2: warpkit-clock: out of range: +1 day +1 second from the shared instant @9223372036854689407.500000; stored 9223372036854689407 500000
48 readings, 6 shown
