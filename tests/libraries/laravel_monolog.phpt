--TEST--
Laravel's support classes (Debian's php-illuminate-support) and Monolog (php-monolog) follow the mock clock unchanged: Illuminate\Support\Carbon::now(), DateFactory's today(), a log record's datetime; real again after warpkit_return()
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['php' => 80000, 'func_override' => '1']);
foreach (['Illuminate/Support/autoload.php', 'Monolog/autoload.php'] as $lib) {
    if (!is_file("/usr/share/php/$lib")) {
        die("skip needs /usr/share/php/$lib (php-illuminate-support, php-monolog)");
    }
}
?>
--INI--
include_path=/usr/share/php
date.timezone=Europe/Paris
error_reporting=E_ALL & ~E_DEPRECATED
--FILE--
<?php
require 'Illuminate/Support/autoload.php';
require 'Monolog/autoload.php';

use Illuminate\Support\Carbon;
use Illuminate\Support\DateFactory;
use Monolog\Formatter\LineFormatter;
use Monolog\Handler\TestHandler;
use Monolog\Logger;

$handler = new TestHandler();
$handler->setFormatter(new LineFormatter("[%datetime%] %channel%.%level_name%: %message%\n", 'Y-m-d H:i:s.u P'));
$log = new Logger('app', [$handler]);

$report = function (string $label) use ($log, $handler) {
    $handler->clear();
    $log->info("order placed ($label)");
    $record = $handler->getRecords()[0];
    $factory = new DateFactory();
    // Monolog 3.6 renamed its date class JsonSerializableDateTimeImmutable (the old name is an
    // alias): either is Monolog's own.
    $recordClass = str_replace('JsonSerializableDateTime', 'DateTime', get_class($record['datetime']));
    return [
        'support now' => Carbon::now()->format('Y-m-d H:i:s.u T') . ' ' . get_class(Carbon::now()),
        'factory now' => $factory->now()->format('Y-m-d H:i:s.u T'),
        'factory today' => $factory->today()->format('Y-m-d H:i:s T'),
        'factory parse' => $factory->parse('first day of next month')->format('Y-m-d'),
        'record' => $record['datetime']->format('Y-m-d H:i:s.u T') . ' ' . $recordClass,
        'line' => $record['formatted'],
        'record_at' => $record['datetime']->format('U.u'),
    ];
};

foreach (['2012-03-04 05:06:07.250000', '1999-12-31 23:59:59.999999', '2100-02-28 23:30:00'] as $when) {
    warpkit_freeze(new DateTime($when, new DateTimeZone('UTC')));
    echo "-- frozen at $when UTC\n";
    foreach (array_diff_key($report('frozen'), ['record_at' => 1]) as $k => $v) {
        printf("%-14s %s\n", "$k:", rtrim($v));
    }
}

$r0 = warpkit_orig_microtime(true);
warpkit_travel(new DateTime('2012-03-04 05:06:07', new DateTimeZone('UTC')));
warpkit_scale(3600);
usleep(100000);
$travelled = $report('travelling');
$moved = (float) Carbon::now()->format('U.u') - 1330837567;
$recordMoved = (float) $travelled['record_at'] - 1330837567;
$r1 = warpkit_orig_microtime(true);
echo "-- travelling at x3600 from 2012-03-04 05:06:07 UTC\n";
$advancing = function (float $moved) use ($r0, $r1) {
    return $moved >= 360 && $moved <= 3600 * ($r1 - $r0) ? 'advancing at x3600' : "NOT advancing at x3600: $moved s";
};
echo 'support now:   ', $advancing($moved), "\n";
echo 'record:        ', $advancing($recordMoved), "\n";

warpkit_return();
echo "-- returned\n";
$before = warpkit_orig_microtime(true);
$r = $report('real');
$after = warpkit_orig_microtime(true);
$real = function (string $text, string $format) use ($before, $after) {
    $t = (float) DateTime::createFromFormat($format, $text)->format('U.u');
    return $t >= floor($before) && $t <= $after ? 'real' : "NOT REAL: $text";
};
echo 'support now:   ', $real(substr($r['support now'], 0, 26), 'Y-m-d H:i:s.u'), "\n";
echo 'factory today: ', substr($r['factory today'], 0, 10) === date('Y-m-d', (int) $before) || substr($r['factory today'], 0, 10) === date('Y-m-d', (int) $after) ? 'real' : 'NOT REAL', "\n";
echo 'record:        ', $real(substr($r['record'], 0, 26), 'Y-m-d H:i:s.u'), "\n";
?>
--EXPECT--
-- frozen at 2012-03-04 05:06:07.250000 UTC
support now:   2012-03-04 06:06:07.250000 CET Illuminate\Support\Carbon
factory now:   2012-03-04 06:06:07.250000 CET
factory today: 2012-03-04 00:00:00 CET
factory parse: 2012-04-01
record:        2012-03-04 06:06:07.250000 CET Monolog\DateTimeImmutable
line:          [2012-03-04 06:06:07.250000 +01:00] app.INFO: order placed (frozen)
-- frozen at 1999-12-31 23:59:59.999999 UTC
support now:   2000-01-01 00:59:59.999999 CET Illuminate\Support\Carbon
factory now:   2000-01-01 00:59:59.999999 CET
factory today: 2000-01-01 00:00:00 CET
factory parse: 2000-02-01
record:        2000-01-01 00:59:59.999999 CET Monolog\DateTimeImmutable
line:          [2000-01-01 00:59:59.999999 +01:00] app.INFO: order placed (frozen)
-- frozen at 2100-02-28 23:30:00 UTC
support now:   2100-03-01 00:30:00.000000 CET Illuminate\Support\Carbon
factory now:   2100-03-01 00:30:00.000000 CET
factory today: 2100-03-01 00:00:00 CET
factory parse: 2100-04-01
record:        2100-03-01 00:30:00.000000 CET Monolog\DateTimeImmutable
line:          [2100-03-01 00:30:00.000000 +01:00] app.INFO: order placed (frozen)
-- travelling at x3600 from 2012-03-04 05:06:07 UTC
support now:   advancing at x3600
record:        advancing at x3600
-- returned
support now:   real
factory today: real
record:        real
