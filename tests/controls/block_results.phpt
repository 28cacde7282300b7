--TEST--
A block's result is what call_user_func() makes of the callable's: a callable returning by reference (closure, function, static or instance method, through Warpkit::) hands back its value, not the reference, and debug engines do not abort
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
--FILE--
<?php
$x = 5;
function &global_ref() { global $x; return $x; }
class Holder
{
    public static $s = 7;
    public $v = [1, 2];
    public static function &staticRef() { return self::$s; }
    public function &ref() { return $this->v; }
    public function &__invoke() { return $this->v; }
}
$holder = new Holder();
$callables = [
    'closure &' => function &() use (&$x) { return $x; },
    'function &' => 'global_ref',
    'static method &' => ['Holder', 'staticRef'],
    "'Holder::staticRef'" => 'Holder::staticRef',
    'instance method &' => [$holder, 'ref'],
    'invokable &' => $holder,
    'plain closure' => function () { return 'plain'; },
    'returns nothing' => function () {},
];
$blocks = [
    'warpkit_run_frozen' => function ($f) { return warpkit_run_frozen(1000, $f); },
    'warpkit_run_travelling' => function ($f) { return warpkit_run_travelling(1000, $f); },
    'Warpkit::runFrozen' => function ($f) { return Warpkit::runFrozen(1000, $f); },
    'Warpkit::runTravelling' => function ($f) { return Warpkit::runTravelling(1000, $f); },
];
foreach ($callables as $label => $callable) {
    $expected = call_user_func($callable);
    $seen = [];
    foreach ($blocks as $name => $block) {
        $result = $block($callable);
        // A value, not a reference: changing it leaves the callable's variable as it was.
        if (is_int($result)) { $result++; }
        if (is_array($result)) { $result[] = 3; }
        $seen[] = $block($callable) === $expected ? 'same' : "$name: " . var_export($block($callable), true);
    }
    printf("%-20s %s, %s\n", $label, var_export($expected, true), implode(' ', array_unique($seen)));
}
echo "unchanged: ", var_export([$x, Holder::$s, $holder->v], true) === var_export([5, 7, [1, 2]], true) ? 'yes' : 'NO', "\n";
echo "the clock: ", warpkit_state()['mode'], "\n";
?>
--EXPECT--
closure &            5, same
function &           5, same
static method &      7, same
'Holder::staticRef'  7, same
instance method &    array (
  0 => 1,
  1 => 2,
), same
invokable &          array (
  0 => 1,
  1 => 2,
), same
plain closure        'plain', same
returns nothing      NULL, same
unchanged: yes
the clock: real
