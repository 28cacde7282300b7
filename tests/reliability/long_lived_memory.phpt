--TEST--
A long-lived engine stays flat: 5000 requests that each declare DateTime subclasses and use the mocked clock grow its memory by less than 64 kB more than the host's own after warm-up
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);
if (!is_readable('/proc/self/status')) die('skip needs /proc'); ?>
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
$a = new A();
$b = B::createFromFormat("Y-m-d", "2000-01-01");
echo !$module || $a->getTimestamp() === (int) $_GET["n"] && $b instanceof DateTimeImmutable ? "ok" : "wrong";
if ($module && $_GET["n"] % 2) { warpkit_return(); }';

function rss_kb(int $pid): int
{
    preg_match('/^VmRSS:\s+(\d+) kB/m', (string) file_get_contents("/proc/$pid/status"), $m);
    return (int) $m[1];
}

// The host alone may grow a little by itself (7.4's opcache does); the module must add nothing.
$growth = [];
foreach ([true, false] as $module) {
    warpkit_serve(['page.php' => $page], function ($get, $log, $pid) use ($module, &$growth) {
        $wrong = 0;
        $run = function (int $from, int $count) use ($get, &$wrong) {
            for ($n = $from; $n < $from + $count; $n++) {
                if ($get("/page.php?n=$n") !== 'ok') {
                    $wrong++;
                }
            }
        };
        $run(0, 1000);  // warm-up: caches, allocator pools
        $before = rss_kb($pid);
        $run(1000, 5000);
        $growth[$module ? 'module' : 'host'] = rss_kb($pid) - $before;
        echo $module ? 'with' : 'without', " the module: $wrong wrong answers\n";
    }, [], $module);
}
$extra = $growth['module'] - $growth['host'];
echo $extra < 64 ? "memory flat\n" : "the module grew memory by $extra kB over 5000 requests ({$growth['module']} kB, the host alone {$growth['host']} kB)\n";
?>
--EXPECT--
with the module: 0 wrong answers
without the module: 0 wrong answers
memory flat
