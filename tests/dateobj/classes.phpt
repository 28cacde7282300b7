--TEST--
The module's classes: Warpkit, the mocked date classes and the real-clock Orig variants
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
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
    printf("%s %s DateTimeInterface %s\n", get_class($o), $o->format('Y-m-d H:i:s T'), var_export($o instanceof DateTimeInterface, true));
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
Warpkit: parent false, internal true, final false, methods static freeze static travel static scale static return
WarpkitDateTime: parent 'DateTime', internal true, final false, methods __construct static createFromFormat
WarpkitOrigDateTime: parent 'DateTime', internal true, final false, methods __construct
WarpkitDateTimeImmutable: parent 'DateTimeImmutable', internal true, final false, methods __construct static createFromFormat
WarpkitOrigDateTimeImmutable: parent 'DateTimeImmutable', internal true, final false, methods __construct
WarpkitDateTime 2012-03-04 05:06:07 UTC DateTimeInterface true
WarpkitDateTime 2012-03-05 14:06:07 JST DateTimeInterface true
WarpkitDateTimeImmutable 2012-03-05 00:00:00 UTC DateTimeInterface true
DateTime 2000-03-04 05:06:07 UTC DateTimeInterface true
DateTimeImmutable 2000-01-01 00:00:00 UTC DateTimeInterface true
inherited methods: 2012-04-04T01:02:03+00:00 30 days
immutable add: WarpkitDateTimeImmutable 2012-03-05
WarpkitOrigDateTime on the real clock: yes
WarpkitOrigDateTimeImmutable on the real clock: yes
WarpkitOrigDateTime on the real clock: yes
a subclass of DateTime: 2012-03-04 06:06:07
