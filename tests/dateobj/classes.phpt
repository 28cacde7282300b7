--TEST--
The module's classes: Warpkit, the mocked date classes and the real-clock Orig variants
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
error_reporting=-1
--FILE--
<?php
var_dump(Warpkit::freeze(0), warpkit_time(), Warpkit::scale(0), Warpkit::travel(1330837567), Warpkit::return());
foreach (['Warpkit' => false, 'WarpkitDateTime' => 'DateTime', 'WarpkitOrigDateTime' => 'DateTime',
          'WarpkitDateTimeImmutable' => 'DateTimeImmutable', 'WarpkitOrigDateTimeImmutable' => 'DateTimeImmutable'] as $class => $parent) {
    $r = new ReflectionClass($class);
    printf("%s: parent %s, internal %s, final %s, methods %s\n", $class, var_export($r->getParentClass() ? $r->getParentClass()->getName() : false, true),
        var_export($r->isInternal(), true), var_export($r->isFinal(), true),
        implode(' ', array_map(function ($m) { return ($m->isStatic() ? 'static ' : '') . $m->getName(); },
            array_filter($r->getMethods(), function ($m) use ($class) { return $m->class === $class; }))));
}
// The date classes inherit the host's constructor and createFromFormat, signatures and all; their
// copies answer from the mock clock (or, in the Orig classes, from the real one).
foreach (['WarpkitDateTime', 'WarpkitOrigDateTime', 'WarpkitDateTimeImmutable'] as $class) {
    $parent = get_parent_class($class);
    foreach (['__construct', 'createFromFormat'] as $name) {
        $m = new ReflectionMethod($class, $name);
        $host = new ReflectionMethod($parent, $name);
        printf("%s::%s: declared by %s, parameters %s\n", $class, $name, $m->class,
            $m->getNumberOfParameters() === $host->getNumberOfParameters() ? 'the host\'s' : 'DIFFERENT');
    }
}

warpkit_freeze(new DateTime('2012-03-04 05:06:07'));
$real = warpkit_orig_time();
$objects = [
    new WarpkitDateTime(),
    new WarpkitDateTime('+1 day', new DateTimeZone('Asia/Tokyo')),
    new WarpkitDateTimeImmutable('tomorrow'),
    WarpkitDateTime::createFromFormat('Y', '2000'),
    WarpkitDateTimeImmutable::createFromFormat('!Y', '2000'),
];
foreach ($objects as $o) {
    // createFromFormat called on a subclass gives the subclass from 8.0, as the host does; 7.4's
    // gives the parent class.
    $class = get_class($o);
    if (PHP_VERSION_ID < 80000 && in_array($class, ['DateTime', 'DateTimeImmutable'], true)) {
        $class = "Warpkit$class";
    }
    printf("%s %s DateTimeInterface %s\n", $class, $o->format('Y-m-d H:i:s T'), var_export($o instanceof DateTimeInterface, true));
}
$m = new WarpkitDateTime('2012-03-04 05:06:07');
$m->modify('+1 month')->setTime(1, 2, 3);
echo 'inherited methods: ', $m->format(DATE_ATOM), ' ', $m->diff(new DateTime())->days, ' days', "\n";
$i = (new WarpkitDateTimeImmutable())->add(new DateInterval('P1D'));
echo 'immutable add: ', get_class($i), ' ', $i->format('Y-m-d'), "\n";

foreach ([new WarpkitOrigDateTime(), new WarpkitOrigDateTimeImmutable('+1 day'), new WarpkitOrigDateTime('now', new DateTimeZone('Asia/Tokyo'))] as $o) {
    printf("%s on the real clock: %s\n", get_class($o), abs($o->getTimestamp() - $real) <= 86400 + 5 && $o->format('Y') !== '2012' ? 'yes' : 'no');
}

class Mine extends DateTime {
    public function __construct(string $time = 'now') { parent::__construct($time); }
}
echo 'a subclass of DateTime: ', (new Mine('+1 hour'))->format('Y-m-d H:i:s'), "\n";
?>
--EXPECT--
bool(true)
int(0)
bool(true)
bool(true)
bool(true)
Warpkit: parent false, internal true, final false, methods static freeze static travel static scale static return static shift static runFrozen static runTravelling static state static requestClockToken static speed static tick static sharedFreeze static sharedTravel static sharedScale static sharedReturn static sharedState
WarpkitDateTime: parent 'DateTime', internal true, final false, methods 
WarpkitOrigDateTime: parent 'DateTime', internal true, final false, methods 
WarpkitDateTimeImmutable: parent 'DateTimeImmutable', internal true, final false, methods 
WarpkitOrigDateTimeImmutable: parent 'DateTimeImmutable', internal true, final false, methods 
WarpkitDateTime::__construct: declared by DateTime, parameters the host's
WarpkitDateTime::createFromFormat: declared by DateTime, parameters the host's
WarpkitOrigDateTime::__construct: declared by DateTime, parameters the host's
WarpkitOrigDateTime::createFromFormat: declared by DateTime, parameters the host's
WarpkitDateTimeImmutable::__construct: declared by DateTimeImmutable, parameters the host's
WarpkitDateTimeImmutable::createFromFormat: declared by DateTimeImmutable, parameters the host's
WarpkitDateTime 2012-03-04 05:06:07 UTC DateTimeInterface true
WarpkitDateTime 2012-03-05 14:06:07 JST DateTimeInterface true
WarpkitDateTimeImmutable 2012-03-05 00:00:00 UTC DateTimeInterface true
WarpkitDateTime 2000-03-04 05:06:07 UTC DateTimeInterface true
WarpkitDateTimeImmutable 2000-01-01 00:00:00 UTC DateTimeInterface true
inherited methods: 2012-04-04T01:02:03+00:00 30 days
immutable add: WarpkitDateTimeImmutable 2012-03-05
WarpkitOrigDateTime on the real clock: yes
WarpkitOrigDateTimeImmutable on the real clock: yes
WarpkitOrigDateTime on the real clock: yes
a subclass of DateTime: 2012-03-04 06:06:07
