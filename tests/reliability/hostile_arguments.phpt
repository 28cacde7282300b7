--TEST--
Hostile arguments: every function and method answers bad input with the host's error or ours, and a rejected call leaves the clock and the default timezone alone
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['func_override' => '1', 'sync_request_time' => '1', 'calendar' => true]);
?>
--INI--
date.timezone=UTC
error_reporting=-1
memory_limit=512M
--FILE--
<?php
// Each row is called with no argument, one too many, and each bad value in turn at each tested
// position (the arguments before it valid, those after it left out). Calls with the same outcome
// are grouped on one line: "#2 null true: string" means date('Y-m-d H:i:s', null) and
// date('Y-m-d H:i:s', true) returned a string and raised nothing. After an accepted freeze,
// "-> ..." is what microtime() shows then.
//
// A line gains a remark when
//   (host: ...)   the host's original, given the same arguments, did something else;
//   (alias: ...)  another spelling of the same function did something else;
//   (clock: ...)  the clock, REQUEST_TIME or the default timezone differ afterwards, for every
//                 call but an accepted control one.
require __DIR__ . '/hostile_arguments.inc';

reset_clock();
$baseline = clock_state();
echo $baseline, "\n";

$values = hostile_values();
foreach (calls_under_test() as $label => $row) {
    // The module's own functions meet wrong argument counts in bad_argument_counts.phpt.
    $cases = $row['host'] === null ? [] : [['()', []], ['(+1)', array_merge($row['valid'], ['extra'])]];
    foreach ($row['positions'] as $position) {
        foreach ($values as $name => $value) {
            // The engines themselves read these two differently (7.4 takes "12abc" as 12 with a
            // notice, and warns where 8.x throws on an uninitialised date object); the module's
            // own functions follow suit, which only the host rows can show version-neutrally.
            if ($row['host'] === null && in_array($name, ['12abc', 'BlankDateTime'], true)) {
                continue;
            }
            $args = array_slice($row['valid'], 0, $position - 1);
            $args[] = $value;
            $cases[] = ["#$position $name", $args];
        }
    }

    $groups = [];
    foreach ($cases as [$case, $args]) {
        $run = function ($call) use ($row, $args) {
            reset_clock();
            $seen = outcome($call, $args);
            if ($seen[0] === 'true' && isset($row['shows'])) {
                $seen[] = '-> ' . $row['shows']();
            }
            return $seen;
        };
        $seen = $run($row['call']);
        $state = clock_state();
        $line = $row['host'] === null ? neutral(shown($seen)) : shown($seen);
        if (!($row['control'] && $seen[0] === 'true') && $state !== $baseline) {
            $line .= " (clock: $state)";
        }
        foreach ($row['aliases'] as $alias) {
            $other = $run($alias);
            if (same_code($other) !== same_code($seen)) {
                $line .= " (alias: $alias " . shown($other) . ')';
            }
        }
        if ($row['host'] !== null) {
            $host = $run($row['host']);
            if (same_code($host) !== same_code($seen)) {
                $line .= ' (host: ' . shown($host) . ')';
            }
        }
        // "()" and "(+1)" stand alone; a bad value joins the others of its position.
        [$where] = explode(' ', $case);
        $key = $where[0] === '#' ? "$where|$line" : "$case|$line";
        $groups[$key][] = $where[0] === '#' ? substr($case, strlen($where) + 1) : '';
    }

    // A function with a host original is summed up when every case matched it; the module's
    // own functions show each outcome, in words that hold on every version.
    $remarked = preg_grep('/ \((host|alias|clock): /', array_keys($groups));
    if ($row['host'] !== null && !$remarked) {
        echo $label, ": as the host in all ", count($cases), " cases\n";
        continue;
    }
    if (!$groups) {
        echo $label, ": no argument to refuse\n";
        continue;
    }
    echo $label, "\n";
    foreach ($groups as $key => $names) {
        [$where, $line] = explode('|', $key, 2);
        echo '  ', $where, $where[0] === '#' ? ' ' . implode(' ', $names) : '', ': ', $line, "\n";
    }
}

reset_clock();
echo clock_state() === $baseline ? "clock intact\n" : 'clock moved: ' . clock_state() . "\n";
?>
--EXPECT--
time=1000000000 microtime=0.12345600 1000000000 REQUEST_TIME=1000000000 zone=UTC
time: as the host in all 2 cases
date: as the host in all 64 cases
gmdate: as the host in all 64 cases
idate: as the host in all 64 cases
getdate: as the host in all 33 cases
localtime: as the host in all 64 cases
strtotime: as the host in all 64 cases
strftime: as the host in all 64 cases
gmstrftime: as the host in all 64 cases
unixtojd: as the host in all 33 cases
mktime: as the host in all 64 cases
gmmktime: as the host in all 64 cases
microtime: as the host in all 33 cases
gettimeofday: as the host in all 33 cases
date_create: as the host in all 64 cases
date_create_immutable: as the host in all 64 cases
date_create_from_format: as the host in all 95 cases
date_create_immutable_from_format: as the host in all 95 cases
new DateTime: as the host in all 64 cases
new DateTimeImmutable: as the host in all 64 cases
new WarpkitDateTime: as the host in all 64 cases
new WarpkitDateTimeImmutable: as the host in all 64 cases
new WarpkitOrigDateTime: as the host in all 64 cases
new WarpkitOrigDateTimeImmutable: as the host in all 64 cases
DateTime::createFromFormat: as the host in all 95 cases
DateTimeImmutable::createFromFormat: as the host in all 95 cases
WarpkitDateTime::createFromFormat: as the host in all 95 cases
WarpkitDateTimeImmutable::createFromFormat: as the host in all 95 cases
warpkit_freeze
  #1 null false 0.5: true -> 0.00000000 0
  #1 true: true -> 0.00000000 1
  #1 NAN INF -INF '' 1MB NUL [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone FloatTimestamp NumericTimestamp FractionFormat WordFormat HugeFormat: false W:warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 INT_MIN: true -> 0.00000000 -9223372036854775808
  #1 INT_MAX: true -> 0.00000000 9223372036854775807
  #1 -1: true -> 0.00000000 -1
  #1 DateTime: true -> 0.67800000 1136214245
  #1 ThrowingTimestamp: throws RuntimeException: getTimestamp failed
  #1 ThrowingFormat: throws RuntimeException: format failed
warpkit_travel
  #1 null true false 0.5 INT_MIN INT_MAX -1 DateTime: true
  #1 NAN INF -INF '' 1MB NUL [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone FloatTimestamp NumericTimestamp FractionFormat WordFormat HugeFormat: false W:warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 ThrowingTimestamp: throws RuntimeException: getTimestamp failed
  #1 ThrowingFormat: throws RuntimeException: format failed
warpkit_scale
  #1 null true false INT_MAX: true
  #1 0.5 NAN INF -INF '' 1MB NUL [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat: refused by the argument check
  #1 INT_MIN -1: false
warpkit_return: no argument to refuse
clock intact