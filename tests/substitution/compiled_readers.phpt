--TEST--
Readers compiled hot (opcache, the JIT) follow the clock: mocked while frozen, real again after warpkit_return(), and one compiled script follows each request's clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'func_override' => '1']); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
require __DIR__ . '/../server.inc';

$readers = <<<'PHP'
function readers(): array
{
    return [
        'time' => time(),
        'date' => (int) date('U'),
        'microtime' => (int) microtime(true),
        'mktime' => mktime(0, 0, 0),
        'new DateTime' => (new DateTime())->getTimestamp(),
        'date_create_immutable' => date_create_immutable()->getTimestamp(),
        'createFromFormat' => DateTime::createFromFormat('H', date('H'))->format('Y-m-d') === date('Y-m-d') ? 1 : 0,
    ];
}
// Whether every reader shows the instant $t (to the second), or the real clock.
function shows(int $t): string
{
    $r = readers();
    $day = (int) floor($t / 86400) * 86400;
    $ok = $r['time'] === $t && $r['date'] === $t && $r['microtime'] === $t && $r['mktime'] === $day
        && $r['new DateTime'] === $t && $r['date_create_immutable'] === $t && $r['createFromFormat'] === 1;
    return $ok ? 'ok' : str_replace("\n", '', var_export($r, true));
}
PHP;

// In this process: compiled hot on the real clock, then frozen, then real again.
eval($readers);
for ($i = 0; $i < 300; $i++) {
    readers();
}
$real = function () {
    $t = warpkit_orig_time();
    $r = readers();
    return abs($r['time'] - $t) <= 1 && abs($r['new DateTime'] - $t) <= 1 ? 'real' : 'NOT REAL';
};
echo 'before: ', $real(), "\n";
foreach ([1330837567, 0, -86400 * 365, 253402300800] as $t) {
    warpkit_freeze($t);
    for ($i = 0; $i < 300; $i++) {
        $shown = shows($t);
    }
    echo "frozen at $t: $shown\n";
}
warpkit_return();
for ($i = 0; $i < 300; $i++) {
    $after = $real();
}
echo 'after warpkit_return(): ', $after, "\n";

// In a server: one script, compiled once, run by requests that each freeze at their own instant
// (some never return to the real clock); each request starts on the real clock.
$page = "<?php\n" . $readers . '
$start = abs(time() - warpkit_orig_time()) <= 1 ? "real" : "MOCKED AT START";
$t = (int) $_GET["t"];
warpkit_freeze($t);
for ($i = 0; $i < 50; $i++) { $shown = shows($t); }
echo "$start $shown";
if ($t % 2) { warpkit_return(); }';
warpkit_serve(['page.php' => $page], function ($get) {
    $bad = 0;
    for ($n = 0; $n < 200; $n++) {
        $t = 1000000000 + $n * 86400 + $n;
        $answer = $get("/page.php?t=$t");
        if ($answer !== 'real ok') {
            if (++$bad <= 3) {
                echo "request $n: $answer\n";
            }
        }
    }
    echo "server: $bad of 200 requests wrong\n";
});
?>
--EXPECT--
before: real
frozen at 1330837567: ok
frozen at 0: ok
frozen at -31536000: ok
frozen at 253402300800: ok
after warpkit_return(): real
server: 0 of 200 requests wrong
