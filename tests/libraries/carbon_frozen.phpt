--TEST--
Carbon (Debian's php-nesbot-carbon) follows a frozen clock unchanged: now(), today(), parse(), createFromFormat() and diffForHumans(); real again after warpkit_return()
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['php' => 80000, 'func_override' => '1']);
if (!is_file('/usr/share/php/Carbon/autoload.php')) {
    die('skip needs php-nesbot-carbon');
}
?>
--INI--
include_path=/usr/share/php
date.timezone=UTC
error_reporting=E_ALL & ~E_DEPRECATED
--FILE--
<?php
require 'Carbon/autoload.php';

use Carbon\Carbon;
use Carbon\CarbonImmutable;

// Instants in UTC and the zone the application runs in: a Sunday; the last microsecond before
// Paris leaves winter time; a day before the epoch; past the 32-bit limit; a leap day.
$cases = [
    ['2012-03-04 05:06:07.250000', 'UTC'],
    ['2021-03-28 00:59:59.999999', 'Europe/Paris'],
    ['1969-12-31 06:30:00', 'America/New_York'],
    ['2038-01-19 03:14:08.500000', 'Asia/Kolkata'],
    ['2024-02-29 23:00:00', 'Pacific/Auckland'],
];
$fixed = Carbon::parse('2012-01-01 00:00:00', 'UTC');
foreach ($cases as [$when, $zone]) {
    date_default_timezone_set($zone);
    warpkit_freeze(new DateTime($when, new DateTimeZone('UTC')));
    echo "-- frozen at $when UTC, in $zone\n";
    echo 'now:              ', Carbon::now()->format('Y-m-d H:i:s.u T'), "\n";
    $immutable = CarbonImmutable::now();
    echo 'immutable now:    ', $immutable->format('Y-m-d H:i:s.u T'), ' ', get_class($immutable), "\n";
    echo 'now in Tokyo:     ', Carbon::now('Asia/Tokyo')->format('Y-m-d H:i:s T'), "\n";
    echo 'today:            ', Carbon::today()->format('Y-m-d H:i:s T'), "\n";
    echo 'next monday:      ', Carbon::parse('next monday')->format('Y-m-d H:i:s l'), "\n";
    echo 'tomorrow noon:    ', Carbon::parse('tomorrow noon')->format('Y-m-d H:i:s'), "\n";
    // The fields the format leaves out come from "now".
    echo 'from Y-m-d:       ', Carbon::createFromFormat('Y-m-d', '2000-01-01')->format('Y-m-d H:i:s'), "\n";
    echo 'from H:i:         ', Carbon::createFromFormat('H:i', '10:20')->format('Y-m-d H:i:s'), "\n";
    echo 'fixed date:       ', $fixed->diffForHumans(), ' / ', Carbon::now()->diffForHumans($fixed), "\n";
    echo 'timestamp:        ', Carbon::now()->timestamp === warpkit_time() ? 'warpkit_time()' : 'DIFFERS', "\n";
}

warpkit_return();
date_default_timezone_set('UTC');
echo "-- returned\n";
$before = warpkit_orig_time();
$now = Carbon::now();
$immutable = CarbonImmutable::now();
$today = Carbon::today();
$monday = Carbon::parse('next monday');
// Carbon 3 answers these as floats, its day difference signed: whole magnitudes serve 2 and 3 alike.
$tod = (int) Carbon::createFromFormat('Y-m-d', '2000-01-01')->secondsSinceMidnight();
$days = (int) abs(Carbon::now()->diffInDays($fixed));
$after = warpkit_orig_time();
$says = function (bool $real) { return $real ? "real\n" : "NOT REAL\n"; };
$between = function (int $t) use ($before, $after) { return $t >= $before && $t <= $after; };
echo 'now:              ', $says($between($now->timestamp));
echo 'immutable now:    ', $says($between($immutable->timestamp));
echo 'today:            ', $says(in_array($today->timestamp, [$before - $before % 86400, $after - $after % 86400], true));
echo 'next monday:      ', $says($monday->isMonday() && $monday->timestamp > $before - 86400 && $monday->timestamp <= $after + 7 * 86400);
echo 'from Y-m-d:       ', $says(in_array($tod, [$before % 86400, $after % 86400], true));
echo 'fixed date:       ', $says(in_array($days, [intdiv($before - $fixed->timestamp, 86400), intdiv($after - $fixed->timestamp, 86400)], true));
?>
--EXPECT--
-- frozen at 2012-03-04 05:06:07.250000 UTC, in UTC
now:              2012-03-04 05:06:07.250000 UTC
immutable now:    2012-03-04 05:06:07.250000 UTC Carbon\CarbonImmutable
now in Tokyo:     2012-03-04 14:06:07 JST
today:            2012-03-04 00:00:00 UTC
next monday:      2012-03-05 00:00:00 Monday
tomorrow noon:    2012-03-05 12:00:00
from Y-m-d:       2000-01-01 05:06:07
from H:i:         2012-03-04 10:20:00
fixed date:       2 months ago / 2 months after
timestamp:        warpkit_time()
-- frozen at 2021-03-28 00:59:59.999999 UTC, in Europe/Paris
now:              2021-03-28 01:59:59.999999 CET
immutable now:    2021-03-28 01:59:59.999999 CET Carbon\CarbonImmutable
now in Tokyo:     2021-03-28 09:59:59 JST
today:            2021-03-28 00:00:00 CET
next monday:      2021-03-29 00:00:00 Monday
tomorrow noon:    2021-03-29 12:00:00
from Y-m-d:       2000-01-01 01:59:59
from H:i:         2021-03-28 10:20:00
fixed date:       9 years ago / 9 years after
timestamp:        warpkit_time()
-- frozen at 1969-12-31 06:30:00 UTC, in America/New_York
now:              1969-12-31 01:30:00.000000 EST
immutable now:    1969-12-31 01:30:00.000000 EST Carbon\CarbonImmutable
now in Tokyo:     1969-12-31 15:30:00 JST
today:            1969-12-31 00:00:00 EST
next monday:      1970-01-05 00:00:00 Monday
tomorrow noon:    1970-01-01 12:00:00
from Y-m-d:       2000-01-01 01:30:00
from H:i:         1969-12-31 10:20:00
fixed date:       42 years from now / 42 years before
timestamp:        warpkit_time()
-- frozen at 2038-01-19 03:14:08.500000 UTC, in Asia/Kolkata
now:              2038-01-19 08:44:08.500000 IST
immutable now:    2038-01-19 08:44:08.500000 IST Carbon\CarbonImmutable
now in Tokyo:     2038-01-19 12:14:08 JST
today:            2038-01-19 00:00:00 IST
next monday:      2038-01-25 00:00:00 Monday
tomorrow noon:    2038-01-20 12:00:00
from Y-m-d:       2000-01-01 08:44:08
from H:i:         2038-01-19 10:20:00
fixed date:       26 years ago / 26 years after
timestamp:        warpkit_time()
-- frozen at 2024-02-29 23:00:00 UTC, in Pacific/Auckland
now:              2024-03-01 12:00:00.000000 NZDT
immutable now:    2024-03-01 12:00:00.000000 NZDT Carbon\CarbonImmutable
now in Tokyo:     2024-03-01 08:00:00 JST
today:            2024-03-01 00:00:00 NZDT
next monday:      2024-03-04 00:00:00 Monday
tomorrow noon:    2024-03-02 12:00:00
from Y-m-d:       2000-01-01 12:00:00
from H:i:         2024-03-01 10:20:00
fixed date:       12 years ago / 12 years after
timestamp:        warpkit_time()
-- returned
now:              real
immutable now:    real
today:            real
next monday:      real
from Y-m-d:       real
fixed date:       real
