--TEST--
warpkit_tick(): every call of a reader that answers from the mock clock moves a frozen clock on by the step after answering, once per call; the state reader and the controls do not tick
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
function at(): string { $s = warpkit_state(); return sprintf('%d.%06d', $s['timestamp'], $s['microseconds']); }
warpkit_freeze(1000);
var_dump(warpkit_tick(0.25));
$reads = [
    'time()' => function () { return time(); },
    'microtime(true)' => function () { return microtime(true); },
    "date('U')" => function () { return date('U'); },
    "strtotime('+1 day')" => function () { return strtotime('+1 day'); },
    'new DateTime()' => function () { return (new DateTime())->format('U.u'); },
    'date_create_immutable()' => function () { return date_create_immutable()->format('U.u'); },
    "DateTime::createFromFormat('H', '5')" => function () { return DateTime::createFromFormat('H', '5')->format('Y-m-d H:i:s.u'); },
    'warpkit_time()' => function () { return warpkit_time(); },
    'warpkit_date()' => function () { return warpkit_date('U'); },
    'warpkit_state() (no tick)' => function () { return warpkit_state()['timestamp']; },
    'hrtime() (no tick)' => function () { return is_int(hrtime(true)); },
];
foreach ($reads as $label => $read) {
    $answer = $read();
    printf("%-38s answered %s, clock now %s\n", $label, var_export($answer, true), at());
}
echo "-- distinct, increasing timestamps while frozen\n";
warpkit_freeze(2000);
warpkit_tick(0.000001);
$seen = [];
for ($i = 0; $i < 1000; $i++) {
    $seen[] = microtime(true);
}
var_dump(count(array_unique(array_map('strval', $seen))), $seen === array_values(array_unique($seen, SORT_NUMERIC)));
echo "-- travelling, or 0: no tick\n";
warpkit_travel(3000);
warpkit_scale(0);
$stood = at();
time(); time();
var_dump(at() === $stood);
warpkit_freeze(4000);
warpkit_tick(0);
time(); time();
echo at(), "\n";
?>
--EXPECT--
bool(true)
time()                                 answered 1000, clock now 1000.250000
microtime(true)                        answered 1000.25, clock now 1000.500000
date('U')                              answered '1000', clock now 1000.750000
strtotime('+1 day')                    answered 87400, clock now 1001.000000
new DateTime()                         answered '1001.000000', clock now 1001.250000
date_create_immutable()                answered '1001.250000', clock now 1001.500000
DateTime::createFromFormat('H', '5')   answered '1970-01-01 05:00:00.000000', clock now 1001.750000
warpkit_time()                         answered 1001, clock now 1002.000000
warpkit_date()                         answered '1002', clock now 1002.250000
warpkit_state() (no tick)              answered 1002, clock now 1002.250000
hrtime() (no tick)                     answered true, clock now 1002.250000
-- distinct, increasing timestamps while frozen
int(1000)
bool(true)
-- travelling, or 0: no tick
bool(true)
4000.000000
