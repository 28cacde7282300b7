--TEST--
PHP 8 contracts: reflection and named arguments as the host's own, null timestamps mean now, strict types hold, the host's errors and deprecations
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false, 'php' => 80000, 'func_override' => '1']); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../child.inc';
require __DIR__ . '/../outcome.inc';

// Reflection of every substituted function and method, here and in the host alone.
$describe = <<<'PHP'
<?php
$show = function (ReflectionFunctionAbstract $f) {
    $params = array_map(function (ReflectionParameter $p) {
        return ($p->getType() ?? '') . ' $' . $p->getName()
            . ($p->isDefaultValueAvailable() ? ' = ' . var_export($p->getDefaultValue(), true) : '')
            . ($p->isOptional() ? ' (optional)' : '');
    }, $f->getParameters());
    return $f->getName() . '(' . implode(', ', $params) . '): ' . ($f->getReturnType() ?? $f->getTentativeReturnType() ?? '-')
        . ' required ' . $f->getNumberOfRequiredParameters() . ($f->isDeprecated() ? ' deprecated' : '');
};
$names = ['time', 'mktime', 'gmmktime', 'date', 'gmdate', 'idate', 'getdate', 'localtime', 'strtotime',
    'strftime', 'gmstrftime', 'microtime', 'gettimeofday', 'date_create', 'date_create_from_format',
    'date_create_immutable', 'date_create_immutable_from_format'];
if (function_exists('unixtojd')) { $names[] = 'unixtojd'; }
foreach ($names as $n) { echo $show(new ReflectionFunction($n)), "\n"; }
foreach (['DateTime', 'DateTimeImmutable'] as $c) {
    foreach (['__construct', 'createFromFormat'] as $m) { echo "$c::", $show(new ReflectionMethod($c, $m)), "\n"; }
}
PHP;
$ours = warpkit_run_child($describe);
$host = warpkit_run_child($describe, [], false);
echo $ours === $host && substr_count($ours, "\n") >= 21 ? "reflection: as the host\n" : "reflection differs:\n$host---\n$ours";

warpkit_freeze(1330837567);  // 2012-03-04 05:06:07 UTC
echo "-- named arguments\n";
var_dump(date(format: 'Y-m-d'), date(timestamp: 0, format: 'Y'), mktime(hour: 0), gmmktime(hour: 12, day: 1),
    idate(format: 'Y'), date_create(timezone: new DateTimeZone('Asia/Tokyo'))->format('c'),
    (new DateTime(timezone: new DateTimeZone('Asia/Tokyo')))->format('c'),
    DateTime::createFromFormat(datetime: '2000', format: 'Y')->format('c'));
echo "-- null means now\n";
var_dump(date('Y', null), idate('Y', null), getdate(null)[0], localtime(null, true)['tm_year'],
    @strftime('%Y', null), @gmstrftime('%Y', null), gmdate('H:i', null));
var_dump(function_exists('unixtojd') ? [unixtojd(null), warpkit_unixtojd(null)] === [2455991, 2455991] : true);
echo "-- errors are the host's\n";
foreach ([
    'mktime()' => function () { return mktime(); },
    "date('Y', 'x')" => function () { return date('Y', 'x'); },
    'getdate([])' => function () { return getdate([]); },
    'unixtojd(-1)' => function () { return function_exists('unixtojd') ? unixtojd(-1) : 'ValueError'; },
    "date(formats: 'Y')" => function () { return date(formats: 'Y'); },
] as $label => $f) {
    echo $label, ': ', preg_replace('/^(\w*Error): .*/', '$1', warpkit_outcome($f)), "\n";
}
echo "-- strftime is deprecated once per call, by the host\n";
$out = warpkit_outcome(function () { return strftime('%Y'); });
echo preg_match_all('/Function strftime\(\) is deprecated/', $out) === 1 && strpos($out, "'2012' [") === 0
    ? "once, with the mocked year\n" : "$out\n";
echo "-- createFromFormat on a subclass gives the subclass\n";
class Sub extends DateTime {}
class SubImmutable extends DateTimeImmutable {}
echo get_class(Sub::createFromFormat('Y', '2000')), ' ', get_class(SubImmutable::createFromFormat('!Y', '2000')),
    ' ', Sub::createFromFormat('Y', '2000')->format('c'), "\n";
echo "-- strict types hold, on the real clock and mocked\n";
$strict = <<<'PHP'
<?php
declare(strict_types=1);
foreach ([false, true] as $mocked) {
    if ($mocked) { warpkit_freeze(0); }
    try { echo date('Y', '0'), "\n"; } catch (TypeError $e) { echo "TypeError\n"; }
    try { echo (new DateTime(5))->format('Y'), "\n"; } catch (TypeError $e) { echo "TypeError\n"; }
}
echo date('Y', 0), "\n";
PHP;
echo warpkit_run_child($strict);
echo "-- each host function listed once\n";
$listed = array_merge(get_extension_funcs('date'), get_extension_funcs('standard'));
echo count($listed) === count(array_unique($listed)) && !preg_grep('/^warpkit_/', $listed) ? "yes\n" : "no\n";
?>
--EXPECT--
reflection: as the host
-- named arguments
string(10) "2012-03-04"
string(4) "1970"
int(1330819567)
int(1330603567)
int(2012)
string(25) "2012-03-04T14:06:07+09:00"
string(25) "2012-03-04T14:06:07+09:00"
string(25) "2000-03-04T05:06:07+00:00"
-- null means now
string(4) "2012"
int(2012)
int(1330837567)
int(112)
string(4) "2012"
string(4) "2012"
string(5) "05:06"
bool(true)
-- errors are the host's
mktime(): ArgumentCountError
date('Y', 'x'): TypeError
getdate([]): TypeError
unixtojd(-1): ValueError
date(formats: 'Y'): Error
-- strftime is deprecated once per call, by the host
once, with the mocked year
-- createFromFormat on a subclass gives the subclass
Sub SubImmutable 2000-03-04T05:06:07+00:00
-- strict types hold, on the real clock and mocked
TypeError
TypeError
TypeError
TypeError
1970
-- each host function listed once
yes
