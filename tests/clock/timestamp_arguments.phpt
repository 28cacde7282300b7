--TEST--
Freeze and travel take a DateTimeInterface, or what the engine takes for an int parameter in the caller's mode with its own messages; the rest gets their warning and false, the clock unchanged
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/timestamp_arguments.inc';
require __DIR__ . '/timestamp_arguments_strict.inc';

class WarpkitStringable { function __toString(): string { return '123'; } }
$rows = [
    'int' => 5,
    'negative int' => -86400,
    'PHP_INT_MAX' => PHP_INT_MAX,
    'numeric string' => '123',
    'leading blank' => ' 123',
    'trailing blank' => '123 ',
    'exponent string' => '1e3',
    'fraction string' => '1.5',
    'leading numeric' => '12abc',
    'text' => 'tomorrow',
    'empty string' => '',
    'true' => true,
    'false' => false,
    'whole float' => 7.0,
    'float 1.5' => 1.5,
    'float -1.5' => -1.5,
    'float 1e30' => 1e30,
    'NAN' => NAN,
    'INF' => INF,
    'null' => null,
    'array' => [1],
    'object' => new stdClass,
    'Stringable' => new WarpkitStringable,
    'closure' => function () { return 5; },
];
$dates = ['DateTime' => new DateTime('@99'), 'DateTimeImmutable' => new DateTimeImmutable('1970-01-01 00:01:38.5 UTC')];

$refusal = 'This function accepts either (DateTimeInterface) OR (int) as arguments.';
foreach (['coercive' => warpkit_timestamp_rows_coercive($rows + $dates),
          'strict' => warpkit_timestamp_rows_strict($rows + $dates)] as $mode => $calls) {
    $summary = [];
    foreach ($calls as [$label, $fn, $got, $clock, $engine]) {
        if (isset($dates[$label])) {
            $want = ['true', $dates[$label]->getTimestamp()];
        } elseif (preg_match('/^(TypeError: |NULL \[intdiv\(\) expects parameter 1)/', $engine)) {
            $want = ["false [$fn(): $refusal]", 1000];
        } else {
            // Accepted: the engine's value and its messages, naming this function and parameter.
            [$value, $messages] = array_pad(explode(' ', $engine, 2), 2, '');
            $messages = str_replace(['intdiv()', '($num1)'], ["$fn()", '($timestamp)'], $messages);
            $want = [trim("true $messages"), (int) $value];
        }
        if ([$got, $clock] !== $want) {
            echo "$mode $fn($label): got $got, clock $clock; want {$want[0]}, clock {$want[1]}\n";
        }
        $summary[$label] = $got === "false [$fn(): $refusal]" ? 'refused' : "$clock";
    }
    echo "$mode:";
    foreach ($summary as $label => $outcome) {
        echo " $label=$outcome";
    }
    echo "\n";
}
?>
--EXPECTF--
coercive: int=5 negative int=-86400 PHP_INT_MAX=9223372036854775807 numeric string=123 leading blank=123 trailing blank=123 exponent string=1000 fraction string=1 leading numeric=%r(12|refused)%r text=refused empty string=refused true=1 false=0 whole float=7 float 1.5=1 float -1.5=-1 float 1e30=refused NAN=refused INF=refused null=0 array=refused object=refused Stringable=refused closure=refused DateTime=99 DateTimeImmutable=98
strict: int=5 negative int=-86400 PHP_INT_MAX=9223372036854775807 numeric string=refused leading blank=refused trailing blank=refused exponent string=refused fraction string=refused leading numeric=refused text=refused empty string=refused true=refused false=refused whole float=refused float 1.5=refused float -1.5=refused float 1e30=refused NAN=refused INF=refused null=refused array=refused object=refused Stringable=refused closure=refused DateTime=99 DateTimeImmutable=98
