--TEST--
Fibers suspended inside mocked calls: every call answers its own clock whatever order the fibers resume in and however they end, and nothing of them stays installed
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['php' => 80100, 'func_override' => '1', 'server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';

// Each row runs in an engine of its own, so a crash shows as that row's answer. Two fibers (a and
// b) each suspend inside a mocked call: from the __toString() of the format object date() converts,
// or from the error handler of the deprecation new DateTime(null) raises. Then they are resumed in
// start order, in reverse, or interleaved (the main script's own mocked call, suspended the same
// way, resumes a from its own conversion or handler, so a's call ends first); or destroyed while
// suspended (unwound at once), or left suspended when the script ends. Each mocked call must
// answer the frozen 2001 once it goes on; after them the clock must be frozen, then real.
$child = <<<'PHP'
<?php
[, $point, $order, $end] = $argv;
date_default_timezone_set('UTC');
warpkit_freeze(978307200);
$out = [];

// A mocked call that runs $meanwhile from inside itself, then reads the clock; its year.
function mocked_call(string $point, callable $meanwhile): string
{
    if ($point === 'format') {
        $format = new class($meanwhile) {
            public function __construct(private $meanwhile) {}
            public function __toString(): string { ($this->meanwhile)(); return 'Y'; }
        };
        return date($format);
    }
    set_error_handler(function () use ($meanwhile) { $meanwhile(); return true; });
    try {
        return (new DateTime(null))->format('Y');
    } finally {
        restore_error_handler();
    }
}

$fiber = function (string $name) use ($point, $end, &$out) {
    return new Fiber(function () use ($name, $point, $end, &$out) {
        $done = false;
        try {
            $year = mocked_call($point, function () { Fiber::suspend(); });
            $out[] = "$name $year " . date('Y');
            $done = true;
        } finally {
            if (!$done) {
                // Left suspended, the fibers unwind after the script's own output.
                $end === 'left' ? print("$name unwound " . strlen(uniqid()) . "\n") : $out[] = "$name unwound";
            }
        }
    });
};
$a = $fiber('a');
$b = $fiber('b');
$a->start();
$b->start();

$late = function () use (&$out) {
    $out[] = 'frozen ' . date('Y') . ' ' . strlen(uniqid());
    warpkit_return();
    $out[] = (date('Y') === gmdate('Y', warpkit_orig_time()) ? 'real' : 'NOT REAL') . ' ' . strlen(uniqid());
    echo implode(', ', $out), "\n";
};
if ($end === 'left') {
    register_shutdown_function($late);
    exit;
}
$go = $end === 'destroyed' ? function (&$f) { $f = null; } : function (&$f) { $f->resume(); };
switch ($order) {
    case 'start':
        $go($a);
        $go($b);
        break;
    case 'reverse':
        $go($b);
        $go($a);
        break;
    case 'interleaved':
        $out[] = 'main ' . mocked_call($point, function () use ($go, &$a) { $go($a); });
        $go($b);
        break;
}
$late();
PHP;
$file = tempnam(sys_get_temp_dir(), 'warpkit-fibers-') . '.php';
file_put_contents($file, $child);
$settings = [];
foreach (warpkit_engine_ini() as $setting) {
    array_push($settings, '-d', $setting);
}
foreach (['format', 'handler'] as $point) {
    foreach (['start', 'reverse', 'interleaved'] as $order) {
        foreach (['finished', 'destroyed', 'left'] as $end) {
            if ($end === 'left' && $order !== 'start') {
                continue;  // nothing is resumed: the order does not matter
            }
            $cmd = array_merge([PHP_BINARY, '-n'], $settings,
                               ['-d', 'error_reporting=' . (E_ALL & ~E_DEPRECATED), $file, $point, $order, $end]);
            exec(implode(' ', array_map('escapeshellarg', $cmd)) . ' 2>&1', $lines, $status);
            printf("%-8s %-12s %-10s %s%s\n", $point, $order, $end, implode(' / ', $lines),
                   $status ? " (exit status $status)" : '');
            $lines = [];
        }
    }
}
unlink($file);
?>
--EXPECT--
format   start        finished   a 2001 2001, b 2001 2001, frozen 2001 13, real 13
format   start        destroyed  a unwound, b unwound, frozen 2001 13, real 13
format   start        left       frozen 2001 13, real 13 / b unwound 13 / a unwound 13
format   reverse      finished   b 2001 2001, a 2001 2001, frozen 2001 13, real 13
format   reverse      destroyed  b unwound, a unwound, frozen 2001 13, real 13
format   interleaved  finished   a 2001 2001, main 2001, b 2001 2001, frozen 2001 13, real 13
format   interleaved  destroyed  a unwound, main 2001, b unwound, frozen 2001 13, real 13
handler  start        finished   a 2001 2001, b 2001 2001, frozen 2001 13, real 13
handler  start        destroyed  a unwound, b unwound, frozen 2001 13, real 13
handler  start        left       frozen 2001 13, real 13 / b unwound 13 / a unwound 13
handler  reverse      finished   b 2001 2001, a 2001 2001, frozen 2001 13, real 13
handler  reverse      destroyed  b unwound, a unwound, frozen 2001 13, real 13
handler  interleaved  finished   a 2001 2001, main 2001, b 2001 2001, frozen 2001 13, real 13
handler  interleaved  destroyed  a unwound, main 2001, b unwound, frozen 2001 13, real 13
