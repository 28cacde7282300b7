--TEST--
Calendar edges: frozen at the ends of the four-digit years, at years the host reads as two-digit ones, or around a change of daylight saving time, every replacement shows the frozen instant
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['func_override' => '1', 'calendar' => true]);
?>
--INI--
error_reporting=-1
--FILE--
<?php
// Each instant is frozen with a quarter second on it; every replacement, called without its
// timestamp, must agree with the host's original given that instant (or with the instant itself
// where the host has no such call). A line lists the replacements that disagree.
//
// Not among them: the first pass of a repeated hour, where the host itself, reading its real
// clock, shows the second pass (new DateTime() says CET at 02:30 CEST).
$instants = [
    ['UTC', -62167219201],         // -0001-12-31 23:59:59, the last second before year 0
    ['UTC', -62167219200],         // 0000-01-01 00:00:00
    ['UTC', -59011459201],         // 0099-12-31 23:59:59: mktime() reads a year 99 as 1999
    ['UTC', 253402300799],         // 9999-12-31 23:59:59
    ['UTC', 253402300800],         // 10000-01-01 00:00:00, the first five-digit year
    ['Europe/Paris', 1603589400],  // 2020-10-25 02:30 CET, second pass of the repeated hour
    ['Europe/Paris', 1585443600],  // 2020-03-29 03:00 CEST, right after the skipped hour
];

function disagreements(int $t): array
{
    // Frozen from a UTC object: the host itself misreads the instant of a local one in a
    // repeated hour (getTimestamp() answers the second pass for the first).
    $utc = WarpkitOrigDateTime::createFromFormat('U.u', "$t.250000");
    warpkit_freeze($utc);
    $frozen = (clone $utc)->setTimezone(new DateTimeZone(date_default_timezone_get()));
    // A date object shows the frozen instant; createFromFormat() sets no microseconds unless its
    // format has them, as the host does.
    $object = function ($d, string $usec = 'u') use ($frozen) {
        if (!$d instanceof DateTimeInterface) {
            return $d;
        }
        $shown = $d->format('Y-m-d H:i:s.u T');
        return $shown === $frozen->format("Y-m-d H:i:s.$usec T") ? true : $shown;
    };
    $zone = new DateTimeZone(date_default_timezone_get());
    $offset = new DateTimeZone($frozen->format('P'));
    $checks = [
        'date' => [date('Y-m-d H:i:s T'), warpkit_orig_date('Y-m-d H:i:s T', $t)],
        'gmdate' => [gmdate('Y-m-d H:i:s'), warpkit_orig_gmdate('Y-m-d H:i:s', $t)],
        'idate' => [@idate('y'), @warpkit_orig_idate('y', $t)],
        'getdate' => [getdate(), warpkit_orig_getdate($t)],
        'localtime' => [localtime(), warpkit_orig_localtime($t)],
        // Deprecated from 8.1, by the host itself.
        'strftime' => [@strftime('%Y-%m-%d %H:%M:%S'), @warpkit_orig_strftime('%Y-%m-%d %H:%M:%S', $t)],
        'strtotime' => [strtotime('+1 day'), warpkit_orig_strtotime('+1 day', $t)],
        'microtime' => [microtime(), "0.25000000 $t"],
        'gettimeofday' => [gettimeofday(true), $t + 0.25],
        'mktime(hour)' => [mktime((int) date('G')), $t],
    ];
    if (PHP_VERSION_ID < 80000) {  // 8.0 made the hour required
        $checks += ['mktime' => [@mktime(), $t], 'gmmktime' => [@gmmktime(), $t]];
    }
    $checks += [
        'new DateTime' => [$object(new DateTime()), true],
        'new DateTimeImmutable' => [$object(new DateTimeImmutable()), true],
        'new DateTime(now, zone)' => [$object(new DateTime('now', $zone)), true],
        'new DateTime(now, offset)' => [$object((new DateTime('now', $offset))->setTimezone($zone)), true],
        'date_create' => [$object(date_create()), true],
        'date_create_immutable' => [$object(date_create_immutable()), true],
        'new WarpkitDateTime' => [$object(new WarpkitDateTime()), true],
    ];
    $day = $frozen->format('j');
    $checks['createFromFormat'] = [$object(DateTime::createFromFormat('j', $day), '000000'), true];
    $checks['createFromFormat immutable'] =
        [$object(date_create_immutable_from_format('j', $day), '000000'), true];
    if ($t > 0) {  // the host takes no negative timestamp
        $checks['unixtojd'] = [unixtojd(), warpkit_orig_unixtojd($t)];
    }
    $wrong = [];
    foreach ($checks as $name => [$seen, $expected]) {
        if ($seen !== $expected) {
            $wrong[] = "$name=" . str_replace([' ', "\n"], '', var_export($seen, true));
        }
    }
    return $wrong;
}

foreach ($instants as [$zone, $t]) {
    date_default_timezone_set($zone);
    try {
        $wrong = disagreements($t);
    } catch (Throwable $e) {
        $wrong = [get_class($e) . ': ' . $e->getMessage()];
    }
    printf("%s %d (%s): %s\n", $zone, $t, warpkit_orig_date('Y-m-d H:i:s T', $t),
           $wrong ? implode(', ', $wrong) : 'all agree');
}

// At the 64-bit ends the host's own calendar overflows, so only this is asked: every replacement
// answers (a value, false or an exception), none crashes.
date_default_timezone_set('UTC');
$calls = [
    'time' => [], 'microtime' => [], 'gettimeofday' => [], 'date' => ['c'], 'gmdate' => ['c'],
    'idate' => ['Y'], 'getdate' => [], 'localtime' => [], 'strtotime' => ['+1 day'],
    'strftime' => ['%c'], 'gmstrftime' => ['%c'], 'unixtojd' => [], 'mktime' => [1],
    'gmmktime' => [1], 'date_create' => [], 'date_create_immutable' => [],
    'date_create_from_format' => ['H', '01'], 'date_create_immutable_from_format' => ['H', '01'],
    'DateTime::createFromFormat' => ['H', '01'], 'DateTimeImmutable::createFromFormat' => ['H', '01'],
    'new DateTime' => null, 'new DateTimeImmutable' => null, 'new WarpkitDateTime' => null,
    'new WarpkitDateTimeImmutable' => null,
];
foreach (['PHP_INT_MIN' => PHP_INT_MIN, 'PHP_INT_MAX' => PHP_INT_MAX] as $name => $t) {
    warpkit_freeze($t);
    $answered = 0;
    foreach ($calls as $call => $args) {
        $class = substr($call, 4);
        try {
            $args === null ? @new $class() : @$call(...$args);
        } catch (Throwable $e) {
        }
        ++$answered;
    }
    printf("%s: %d of %d answered\n", $name, $answered, count($calls));
}
?>
--EXPECT--
UTC -62167219201 (-0001-12-31 23:59:59 UTC): all agree
UTC -62167219200 (0000-01-01 00:00:00 UTC): all agree
UTC -59011459201 (0099-12-31 23:59:59 UTC): all agree
UTC 253402300799 (9999-12-31 23:59:59 UTC): all agree
UTC 253402300800 (10000-01-01 00:00:00 UTC): all agree
Europe/Paris 1603589400 (2020-10-25 02:30:00 CET): all agree
Europe/Paris 1585443600 (2020-03-29 03:00:00 CEST): all agree
PHP_INT_MIN: 24 of 24 answered
PHP_INT_MAX: 24 of 24 answered
