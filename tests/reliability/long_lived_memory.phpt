--TEST--
A long-lived engine stays flat: 6000 requests that each declare DateTime subclasses and use the mocked clock grow its memory by less than 64 kB more than the host's own after warm-up
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
if (!is_file((string) getenv('WARPKIT_HEAPSTAT_SO'))) die('skip needs the heapstat fixture (WARPKIT_HEAPSTAT_SO)'); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

// Classes that inherit the substituted constructor and createFromFormat, or override them, as a
// framework's date class does; half the requests end with the clock still frozen.
$page = '<?php
class A extends DateTime {}
class B extends DateTimeImmutable {
    public function __construct($t = "now", $z = null) { parent::__construct($t, $z); }
    #[\ReturnTypeWillChange]
    public static function createFromFormat($f, $t, $z = null) { return parent::createFromFormat($f, $t, $z); }
}
$module = function_exists("warpkit_freeze");
if ($module) { warpkit_freeze((int) $_GET["n"]); }
// Both runs build $_SERVER: the CLI server itself grows a little with each request that does.
$seen = $_SERVER["REQUEST_TIME"];
$a = new A();
$b = B::createFromFormat("Y-m-d", "2000-01-01");
echo !$module || $a->getTimestamp() === (int) $_GET["n"] && $seen === (int) $_GET["n"] && $b instanceof DateTimeImmutable ? "ok" : "wrong";
if ($module && $_GET["n"] % 2) { warpkit_return(); }';

// The live bytes of the process's C heap, where a leak of the engine's or the module's persistent
// allocations lands, as the heapstat fixture reads them from the C library. Resident size would
// move with the allocator's layout (under a profiler's allocations, say) without anything kept.
$stat = '<?php echo heapstat_live_bytes();';
function heap_kb(callable $get): int
{
    return intdiv((int) $get('/stat.php'), 1024);
}

// The host alone may grow a little by itself (7.4's opcache does, and 8.x's JIT compiling code at
// every request's new classes far more, so the JIT is kept out); the module must add nothing.
$growth = [];
foreach ([true, false] as $module) {
    warpkit_serve(['page.php' => $page, 'stat.php' => $stat], function ($get) use ($module, &$growth) {
        $wrong = 0;
        $run = function (int $from, int $count) use ($get, &$wrong) {
            for ($n = $from; $n < $from + $count; $n++) {
                if ($get("/page.php?n=$n") !== 'ok') {
                    $wrong++;
                }
            }
        };
        $run(0, 1000);  // warm-up: caches, allocator pools
        // Three windows of 2000 requests: a leak grows every one of them, while a one-off
        // growth (the allocator taking a new block while the machine is busy) shows in one.
        $windows = [];
        for ($w = 0; $w < 3; $w++) {
            $before = heap_kb($get);
            $run(1000 + 2000 * $w, 2000);
            $windows[] = heap_kb($get) - $before;
        }
        $growth[$module ? 'module' : 'host'] = $module ? min($windows) * 3 : max($windows) * 3;
        echo $module ? 'with' : 'without', " the module: $wrong wrong answers\n";
    }, ['opcache.jit' => '0', 'extension' => getenv('WARPKIT_HEAPSTAT_SO')], $module);
}
$extra = $growth['module'] - $growth['host'];
echo $extra < 64 ? "memory flat\n" : "the module grew memory by $extra kB over 6000 requests ({$growth['module']} kB, the host alone {$growth['host']} kB)\n";
?>
--EXPECT--
with the module: 0 wrong answers
without the module: 0 wrong answers
memory flat
