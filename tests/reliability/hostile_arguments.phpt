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
    $cases = [['()', []], ['(+1)', array_merge($row['valid'], ['extra'])]];
    foreach ($row['positions'] as $position) {
        foreach ($values as $name => $value) {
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
        $line = shown($seen);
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
time
  (): int
  (+1): int (host: NULL W:time() expects exactly 0 parameters, 1 given)
date
  (): false W:date() expects at least 1 parameter, 0 given
  (+1): false W:date() expects at most 2 parameters, 3 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: string
  #1 [] [1]: false W:date() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date() expects parameter 1 to be string, object given
  #1 resource: false W:date() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: string
  #2 NAN INF -INF: false W:date() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:date() expects parameter 2 to be int, string given
  #2 12abc: string N:A non well formed numeric value encountered
  #2 [] [1]: false W:date() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date() expects parameter 2 to be int, object given
  #2 resource: false W:date() expects parameter 2 to be int, resource given
gmdate
  (): false W:gmdate() expects at least 1 parameter, 0 given
  (+1): false W:gmdate() expects at most 2 parameters, 3 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: string
  #1 [] [1]: false W:gmdate() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmdate() expects parameter 1 to be string, object given
  #1 resource: false W:gmdate() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: string
  #2 NAN INF -INF: false W:gmdate() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:gmdate() expects parameter 2 to be int, string given
  #2 12abc: string N:A non well formed numeric value encountered
  #2 [] [1]: false W:gmdate() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmdate() expects parameter 2 to be int, object given
  #2 resource: false W:gmdate() expects parameter 2 to be int, resource given
idate
  (): false W:idate() expects at least 1 parameter, 0 given
  (+1): false W:idate() expects at most 2 parameters, 3 given
  #1 null false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false W:idate(): idate format is one char
  #1 true: false W:idate(): Unrecognized date format token.
  #1 [] [1]: false W:idate() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:idate() expects parameter 1 to be string, object given
  #1 resource: false W:idate() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: int
  #2 NAN INF -INF: false W:idate() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:idate() expects parameter 2 to be int, string given
  #2 12abc: int N:A non well formed numeric value encountered
  #2 [] [1]: false W:idate() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:idate() expects parameter 2 to be int, object given
  #2 resource: false W:idate() expects parameter 2 to be int, resource given
getdate
  (): array
  (+1): false W:getdate() expects at most 1 parameter, 2 given
  #1 null true false 0.5 INT_MIN INT_MAX -1: array
  #1 NAN INF -INF: false W:getdate() expects parameter 1 to be int, float given
  #1 '' 1MB NUL: false W:getdate() expects parameter 1 to be int, string given
  #1 12abc: array N:A non well formed numeric value encountered
  #1 [] [1]: false W:getdate() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:getdate() expects parameter 1 to be int, object given
  #1 resource: false W:getdate() expects parameter 1 to be int, resource given
localtime
  (): array
  (+1): false W:localtime() expects at most 2 parameters, 3 given
  #1 null true false 0.5 INT_MIN INT_MAX -1: array
  #1 NAN INF -INF: false W:localtime() expects parameter 1 to be int, float given
  #1 '' 1MB NUL: false W:localtime() expects parameter 1 to be int, string given
  #1 12abc: array N:A non well formed numeric value encountered
  #1 [] [1]: false W:localtime() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:localtime() expects parameter 1 to be int, object given
  #1 resource: false W:localtime() expects parameter 1 to be int, resource given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: array
  #2 [] [1]: false W:localtime() expects parameter 2 to be bool, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:localtime() expects parameter 2 to be bool, object given
  #2 resource: false W:localtime() expects parameter 2 to be bool, resource given
strtotime
  (): false W:strtotime() expects at least 1 parameter, 0 given
  (+1): false W:strtotime() expects at most 2 parameters, 3 given
  #1 null true false NAN INF -INF INT_MIN INT_MAX '' 12abc: false
  #1 0.5 -1 1MB NUL: int
  #1 [] [1]: false W:strtotime() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:strtotime() expects parameter 1 to be string, object given
  #1 resource: false W:strtotime() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: int
  #2 NAN INF -INF: false W:strtotime() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:strtotime() expects parameter 2 to be int, string given
  #2 12abc: int N:A non well formed numeric value encountered
  #2 [] [1]: false W:strtotime() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:strtotime() expects parameter 2 to be int, object given
  #2 resource: false W:strtotime() expects parameter 2 to be int, resource given
strftime
  (): false W:strftime() expects at least 1 parameter, 0 given
  (+1): false W:strftime() expects at most 2 parameters, 3 given
  #1 null false '' 1MB: false
  #1 true 0.5 NAN INF -INF INT_MIN INT_MAX -1 NUL 12abc: string
  #1 [] [1]: false W:strftime() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:strftime() expects parameter 1 to be string, object given
  #1 resource: false W:strftime() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: string
  #2 NAN INF -INF: false W:strftime() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:strftime() expects parameter 2 to be int, string given
  #2 12abc: string N:A non well formed numeric value encountered
  #2 [] [1]: false W:strftime() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:strftime() expects parameter 2 to be int, object given
  #2 resource: false W:strftime() expects parameter 2 to be int, resource given
gmstrftime
  (): false W:gmstrftime() expects at least 1 parameter, 0 given
  (+1): false W:gmstrftime() expects at most 2 parameters, 3 given
  #1 null false '' 1MB: false
  #1 true 0.5 NAN INF -INF INT_MIN INT_MAX -1 NUL 12abc: string
  #1 [] [1]: false W:gmstrftime() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmstrftime() expects parameter 1 to be string, object given
  #1 resource: false W:gmstrftime() expects parameter 1 to be string, resource given
  #2 null true false 0.5 INT_MIN INT_MAX -1: string
  #2 NAN INF -INF: false W:gmstrftime() expects parameter 2 to be int, float given
  #2 '' 1MB NUL: false W:gmstrftime() expects parameter 2 to be int, string given
  #2 12abc: string N:A non well formed numeric value encountered
  #2 [] [1]: false W:gmstrftime() expects parameter 2 to be int, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmstrftime() expects parameter 2 to be int, object given
  #2 resource: false W:gmstrftime() expects parameter 2 to be int, resource given
unixtojd
  (): int
  (+1): NULL W:unixtojd() expects at most 1 parameter, 2 given
  #1 null true false 0.5: int
  #1 NAN INF -INF: NULL W:unixtojd() expects parameter 1 to be int, float given
  #1 INT_MIN INT_MAX -1: false
  #1 '' 1MB NUL: NULL W:unixtojd() expects parameter 1 to be int, string given
  #1 12abc: int N:A non well formed numeric value encountered
  #1 [] [1]: NULL W:unixtojd() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: NULL W:unixtojd() expects parameter 1 to be int, object given
  #1 resource: NULL W:unixtojd() expects parameter 1 to be int, resource given
mktime
  (): int D:mktime(): You should be using the time() function instead
  (+1): false W:mktime() expects at most 6 parameters, 7 given
  #1 null true false 0.5 INT_MIN INT_MAX -1: int
  #1 NAN INF -INF: false W:mktime() expects parameter 1 to be int, float given
  #1 '' 1MB NUL: false W:mktime() expects parameter 1 to be int, string given
  #1 12abc: int N:A non well formed numeric value encountered
  #1 [] [1]: false W:mktime() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:mktime() expects parameter 1 to be int, object given
  #1 resource: false W:mktime() expects parameter 1 to be int, resource given
  #6 null true false 0.5 INT_MIN INT_MAX -1: int
  #6 NAN INF -INF: false W:mktime() expects parameter 6 to be int, float given
  #6 '' 1MB NUL: false W:mktime() expects parameter 6 to be int, string given
  #6 12abc: int N:A non well formed numeric value encountered
  #6 [] [1]: false W:mktime() expects parameter 6 to be int, array given
  #6 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:mktime() expects parameter 6 to be int, object given
  #6 resource: false W:mktime() expects parameter 6 to be int, resource given
gmmktime
  (): int D:gmmktime(): You should be using the time() function instead
  (+1): false W:gmmktime() expects at most 6 parameters, 7 given
  #1 null true false 0.5 INT_MIN INT_MAX -1: int
  #1 NAN INF -INF: false W:gmmktime() expects parameter 1 to be int, float given
  #1 '' 1MB NUL: false W:gmmktime() expects parameter 1 to be int, string given
  #1 12abc: int N:A non well formed numeric value encountered
  #1 [] [1]: false W:gmmktime() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmmktime() expects parameter 1 to be int, object given
  #1 resource: false W:gmmktime() expects parameter 1 to be int, resource given
  #6 null true false 0.5 INT_MIN INT_MAX -1: int
  #6 NAN INF -INF: false W:gmmktime() expects parameter 6 to be int, float given
  #6 '' 1MB NUL: false W:gmmktime() expects parameter 6 to be int, string given
  #6 12abc: int N:A non well formed numeric value encountered
  #6 [] [1]: false W:gmmktime() expects parameter 6 to be int, array given
  #6 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gmmktime() expects parameter 6 to be int, object given
  #6 resource: false W:gmmktime() expects parameter 6 to be int, resource given
microtime
  (): string
  (+1): false W:microtime() expects at most 1 parameter, 2 given (host: NULL W:microtime() expects at most 1 parameter, 2 given)
  #1 null false '': string
  #1 true 0.5 NAN INF -INF INT_MIN INT_MAX -1 1MB NUL 12abc: float
  #1 [] [1]: false W:microtime() expects parameter 1 to be bool, array given (host: NULL W:microtime() expects parameter 1 to be bool, array given)
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:microtime() expects parameter 1 to be bool, object given (host: NULL W:microtime() expects parameter 1 to be bool, object given)
  #1 resource: false W:microtime() expects parameter 1 to be bool, resource given (host: NULL W:microtime() expects parameter 1 to be bool, resource given)
gettimeofday
  (): array
  (+1): false W:gettimeofday() expects at most 1 parameter, 2 given (host: NULL W:gettimeofday() expects at most 1 parameter, 2 given)
  #1 null false '': array
  #1 true 0.5 NAN INF -INF INT_MIN INT_MAX -1 1MB NUL 12abc: float
  #1 [] [1]: false W:gettimeofday() expects parameter 1 to be bool, array given (host: NULL W:gettimeofday() expects parameter 1 to be bool, array given)
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:gettimeofday() expects parameter 1 to be bool, object given (host: NULL W:gettimeofday() expects parameter 1 to be bool, object given)
  #1 resource: false W:gettimeofday() expects parameter 1 to be bool, resource given (host: NULL W:gettimeofday() expects parameter 1 to be bool, resource given)
date_create
  (): DateTime
  (+1): false W:date_create() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: DateTime
  #1 true NAN INF -INF INT_MIN INT_MAX 12abc: false
  #1 [] [1]: false W:date_create() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create() expects parameter 1 to be string, object given
  #1 resource: false W:date_create() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: DateTime
  #2 true false: false W:date_create() expects parameter 2 to be DateTimeZone, bool given
  #2 0.5 NAN INF -INF: false W:date_create() expects parameter 2 to be DateTimeZone, float given
  #2 INT_MIN INT_MAX -1: false W:date_create() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: false W:date_create() expects parameter 2 to be DateTimeZone, string given
  #2 [] [1]: false W:date_create() expects parameter 2 to be DateTimeZone, array given
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create() expects parameter 2 to be DateTimeZone, object given
  #2 resource: false W:date_create() expects parameter 2 to be DateTimeZone, resource given
date_create_immutable
  (): DateTimeImmutable
  (+1): false W:date_create_immutable() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: DateTimeImmutable
  #1 true NAN INF -INF INT_MIN INT_MAX 12abc: false
  #1 [] [1]: false W:date_create_immutable() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_immutable() expects parameter 1 to be string, object given
  #1 resource: false W:date_create_immutable() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: DateTimeImmutable
  #2 true false: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, bool given
  #2 0.5 NAN INF -INF: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, float given
  #2 INT_MIN INT_MAX -1: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, string given
  #2 [] [1]: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, array given
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, object given
  #2 resource: false W:date_create_immutable() expects parameter 2 to be DateTimeZone, resource given
date_create_from_format
  (): false W:date_create_from_format() expects at least 2 parameters, 0 given
  (+1): false W:date_create_from_format() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_from_format() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:date_create_from_format() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_from_format() expects parameter 2 to be string, object given
  #2 resource: false W:date_create_from_format() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTime
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to date_create_from_format() must be an instance of DateTimeZone...
date_create_immutable_from_format
  (): false W:date_create_immutable_from_format() expects at least 2 parameters, 0 given
  (+1): false W:date_create_immutable_from_format() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_immutable_from_format() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:date_create_immutable_from_format() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:date_create_immutable_from_format() expects parameter 2 to be string, object given
  #2 resource: false W:date_create_immutable_from_format() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTimeImmutable
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to date_create_immutable_from_format() must be an instance of Da...
new DateTime
  (): DateTime
  (+1): throws ArgumentCountError: DateTime::__construct() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: DateTime
  #1 true: throws Exception: DateTime::__construct(): Failed to parse time string (1) at position 0 (1): Unexpe...
  #1 NAN: throws Exception: DateTime::__construct(): Failed to parse time string (NAN) at position 0 (N): The ...
  #1 INF: throws Exception: DateTime::__construct(): Failed to parse time string (INF) at position 0 (I): The ...
  #1 -INF: throws Exception: DateTime::__construct(): Failed to parse time string (-INF) at position 0 (-): Une...
  #1 INT_MIN: throws Exception: DateTime::__construct(): Failed to parse time string (-9223372036854775808) at pos...
  #1 INT_MAX: throws Exception: DateTime::__construct(): Failed to parse time string (9223372036854775807) at posi...
  #1 12abc: throws Exception: DateTime::__construct(): Failed to parse time string (12abc) at position 0 (1): Un...
  #1 [] [1]: throws TypeError: DateTime::__construct() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTime::__construct() expects parameter 1 to be string, object given
  #1 resource: throws TypeError: DateTime::__construct() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: DateTime
  #2 true false: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, bool given
  #2 0.5 NAN INF -INF: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, float given
  #2 INT_MIN INT_MAX -1: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, string given
  #2 [] [1]: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, array given
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, object given
  #2 resource: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, resource given
new DateTimeImmutable
  (): DateTimeImmutable
  (+1): throws ArgumentCountError: DateTimeImmutable::__construct() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: DateTimeImmutable
  #1 true: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (1) at position 0 (1...
  #1 NAN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (NAN) at position 0 ...
  #1 INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (INF) at position 0 ...
  #1 -INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-INF) at position 0...
  #1 INT_MIN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-922337203685477580...
  #1 INT_MAX: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (9223372036854775807...
  #1 12abc: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (12abc) at position ...
  #1 [] [1]: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, object given
  #1 resource: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: DateTimeImmutable
  #2 true false: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, bool give...
  #2 0.5 NAN INF -INF: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, float giv...
  #2 INT_MIN INT_MAX -1: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, string gi...
  #2 [] [1]: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, array giv...
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, object gi...
  #2 resource: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, resource ...
new WarpkitDateTime
  (): WarpkitDateTime
  (+1): throws ArgumentCountError: WarpkitDateTime::__construct() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: WarpkitDateTime
  #1 true: throws Exception: DateTime::__construct(): Failed to parse time string (1) at position 0 (1): Unexpe...
  #1 NAN: throws Exception: DateTime::__construct(): Failed to parse time string (NAN) at position 0 (N): The ...
  #1 INF: throws Exception: DateTime::__construct(): Failed to parse time string (INF) at position 0 (I): The ...
  #1 -INF: throws Exception: DateTime::__construct(): Failed to parse time string (-INF) at position 0 (-): Une...
  #1 INT_MIN: throws Exception: DateTime::__construct(): Failed to parse time string (-9223372036854775808) at pos...
  #1 INT_MAX: throws Exception: DateTime::__construct(): Failed to parse time string (9223372036854775807) at posi...
  #1 12abc: throws Exception: DateTime::__construct(): Failed to parse time string (12abc) at position 0 (1): Un...
  #1 [] [1]: throws TypeError: WarpkitDateTime::__construct() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: WarpkitDateTime::__construct() expects parameter 1 to be string, object given
  #1 resource: throws TypeError: WarpkitDateTime::__construct() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: WarpkitDateTime
  #2 true false: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, bool given
  #2 0.5 NAN INF -INF: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, float given
  #2 INT_MIN INT_MAX -1: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, string give...
  #2 [] [1]: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, array given
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, object give...
  #2 resource: throws TypeError: WarpkitDateTime::__construct() expects parameter 2 to be DateTimeZone, resource gi...
new WarpkitDateTimeImmutable
  (): WarpkitDateTimeImmutable
  (+1): throws ArgumentCountError: WarpkitDateTimeImmutable::__construct() expects at most 2 parameters, 3 g...
  #1 null false 0.5 -1 '' 1MB NUL: WarpkitDateTimeImmutable
  #1 true: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (1) at position 0 (1...
  #1 NAN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (NAN) at position 0 ...
  #1 INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (INF) at position 0 ...
  #1 -INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-INF) at position 0...
  #1 INT_MIN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-922337203685477580...
  #1 INT_MAX: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (9223372036854775807...
  #1 12abc: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (12abc) at position ...
  #1 [] [1]: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 1 to be string, array gi...
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 1 to be string, object g...
  #1 resource: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 1 to be string, resource...
  #2 null DateTimeZone ThrowingZone BogusZone: WarpkitDateTimeImmutable
  #2 true false: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, bo...
  #2 0.5 NAN INF -INF: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, fl...
  #2 INT_MIN INT_MAX -1: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, in...
  #2 '' 1MB NUL 12abc: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, st...
  #2 [] [1]: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, ar...
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, ob...
  #2 resource: throws TypeError: WarpkitDateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, re...
new WarpkitOrigDateTime
  (): WarpkitOrigDateTime
  (+1): throws ArgumentCountError: WarpkitOrigDateTime::__construct() expects at most 2 parameters, 3 given
  #1 null false 0.5 -1 '' 1MB NUL: WarpkitOrigDateTime
  #1 true: throws Exception: DateTime::__construct(): Failed to parse time string (1) at position 0 (1): Unexpe...
  #1 NAN: throws Exception: DateTime::__construct(): Failed to parse time string (NAN) at position 0 (N): The ...
  #1 INF: throws Exception: DateTime::__construct(): Failed to parse time string (INF) at position 0 (I): The ...
  #1 -INF: throws Exception: DateTime::__construct(): Failed to parse time string (-INF) at position 0 (-): Une...
  #1 INT_MIN: throws Exception: DateTime::__construct(): Failed to parse time string (-9223372036854775808) at pos...
  #1 INT_MAX: throws Exception: DateTime::__construct(): Failed to parse time string (9223372036854775807) at posi...
  #1 12abc: throws Exception: DateTime::__construct(): Failed to parse time string (12abc) at position 0 (1): Un...
  #1 [] [1]: throws TypeError: DateTime::__construct() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTime::__construct() expects parameter 1 to be string, object given
  #1 resource: throws TypeError: DateTime::__construct() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: WarpkitOrigDateTime
  #2 true false: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, bool given
  #2 0.5 NAN INF -INF: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, float given
  #2 INT_MIN INT_MAX -1: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, string given
  #2 [] [1]: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, array given
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, object given
  #2 resource: throws TypeError: DateTime::__construct() expects parameter 2 to be DateTimeZone, resource given
new WarpkitOrigDateTimeImmutable
  (): WarpkitOrigDateTimeImmutable
  (+1): throws ArgumentCountError: WarpkitOrigDateTimeImmutable::__construct() expects at most 2 parameters,...
  #1 null false 0.5 -1 '' 1MB NUL: WarpkitOrigDateTimeImmutable
  #1 true: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (1) at position 0 (1...
  #1 NAN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (NAN) at position 0 ...
  #1 INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (INF) at position 0 ...
  #1 -INF: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-INF) at position 0...
  #1 INT_MIN: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (-922337203685477580...
  #1 INT_MAX: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (9223372036854775807...
  #1 12abc: throws Exception: DateTimeImmutable::__construct(): Failed to parse time string (12abc) at position ...
  #1 [] [1]: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, object given
  #1 resource: throws TypeError: DateTimeImmutable::__construct() expects parameter 1 to be string, resource given
  #2 null DateTimeZone ThrowingZone BogusZone: WarpkitOrigDateTimeImmutable
  #2 true false: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, bool give...
  #2 0.5 NAN INF -INF: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, float giv...
  #2 INT_MIN INT_MAX -1: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, int given
  #2 '' 1MB NUL 12abc: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, string gi...
  #2 [] [1]: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, array giv...
  #2 stdClass Closure DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, object gi...
  #2 resource: throws TypeError: DateTimeImmutable::__construct() expects parameter 2 to be DateTimeZone, resource ...
DateTime::createFromFormat
  (): false W:DateTime::createFromFormat() expects at least 2 parameters, 0 given
  (+1): false W:DateTime::createFromFormat() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:DateTime::createFromFormat() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:DateTime::createFromFormat() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:DateTime::createFromFormat() expects parameter 2 to be string, object given
  #2 resource: false W:DateTime::createFromFormat() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTime
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to DateTime::createFromFormat() must be an instance of DateTimeZ...
DateTimeImmutable::createFromFormat
  (): false W:DateTimeImmutable::createFromFormat() expects at least 2 parameters, 0 given
  (+1): false W:DateTimeImmutable::createFromFormat() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:DateTimeImmutable::createFromFormat() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:DateTimeImmutable::createFromFormat() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:DateTimeImmutable::createFromFormat() expects parameter 2 to be string, object given
  #2 resource: false W:DateTimeImmutable::createFromFormat() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTimeImmutable
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to DateTimeImmutable::createFromFormat() must be an instance of ...
WarpkitDateTime::createFromFormat
  (): false W:WarpkitDateTime::createFromFormat() expects at least 2 parameters, 0 given
  (+1): false W:WarpkitDateTime::createFromFormat() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:WarpkitDateTime::createFromFormat() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:WarpkitDateTime::createFromFormat() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:WarpkitDateTime::createFromFormat() expects parameter 2 to be string, object given
  #2 resource: false W:WarpkitDateTime::createFromFormat() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTime
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to WarpkitDateTime::createFromFormat() must be an instance of Da...
WarpkitDateTimeImmutable::createFromFormat
  (): false W:WarpkitDateTimeImmutable::createFromFormat() expects at least 2 parameters, 0 given
  (+1): false W:WarpkitDateTimeImmutable::createFromFormat() expects at most 3 parameters, 4 given
  #1 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:WarpkitDateTimeImmutable::createFromFormat() expects at least 2 parameters, 1 given
  #2 null true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc: false
  #2 [] [1]: false W:WarpkitDateTimeImmutable::createFromFormat() expects parameter 2 to be string, array given
  #2 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:WarpkitDateTimeImmutable::createFromFormat() expects parameter 2 to be string, object given
  #2 resource: false W:WarpkitDateTimeImmutable::createFromFormat() expects parameter 2 to be string, resource given
  #3 null DateTimeZone ThrowingZone BogusZone: DateTimeImmutable
  #3 true false 0.5 NAN INF -INF INT_MIN INT_MAX -1 '' 1MB NUL 12abc [] [1] stdClass Closure resource DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: throws TypeError: Argument 3 passed to WarpkitDateTimeImmutable::createFromFormat() must be an insta...
warpkit_freeze
  (): false W:warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  (+1): false W:warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 null false 0.5: true -> 0.00000000 0
  #1 true: true -> 0.00000000 1
  #1 NAN INF -INF '' 1MB NUL [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone FloatTimestamp NumericTimestamp FractionFormat WordFormat HugeFormat: false W:warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 INT_MIN: true -> 0.00000000 -9223372036854775808
  #1 INT_MAX: true -> 0.00000000 9223372036854775807
  #1 -1: true -> 0.00000000 -1
  #1 12abc: true N:A non well formed numeric value encountered -> 0.00000000 12
  #1 DateTime: true -> 0.67800000 1136214245
  #1 ThrowingTimestamp: throws RuntimeException: getTimestamp failed
  #1 ThrowingFormat: throws RuntimeException: format failed
  #1 BlankDateTime: false W:DateTime::getTimestamp(): The DateTime object has not been correctly initialized by its constructo... W:warpkit_freeze(): This function accepts either (DateTimeInterface) OR (int) as arguments.
warpkit_travel
  (): false W:warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  (+1): false W:warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 null true false 0.5 INT_MIN INT_MAX -1 DateTime: true
  #1 NAN INF -INF '' 1MB NUL [] [1] stdClass Closure resource DateTimeZone ThrowingZone BogusZone FloatTimestamp NumericTimestamp FractionFormat WordFormat HugeFormat: false W:warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.
  #1 12abc: true N:A non well formed numeric value encountered
  #1 ThrowingTimestamp: throws RuntimeException: getTimestamp failed
  #1 ThrowingFormat: throws RuntimeException: format failed
  #1 BlankDateTime: false W:DateTime::getTimestamp(): The DateTime object has not been correctly initialized by its constructo... W:warpkit_travel(): This function accepts either (DateTimeInterface) OR (int) as arguments.
warpkit_scale
  (): false W:warpkit_scale() expects exactly 1 parameter, 0 given
  (+1): false W:warpkit_scale() expects exactly 1 parameter, 2 given
  #1 null true false 0.5 INT_MAX: true
  #1 NAN INF -INF: false W:warpkit_scale() expects parameter 1 to be int, float given
  #1 INT_MIN -1: false
  #1 '' 1MB NUL: false W:warpkit_scale() expects parameter 1 to be int, string given
  #1 12abc: true N:A non well formed numeric value encountered
  #1 [] [1]: false W:warpkit_scale() expects parameter 1 to be int, array given
  #1 stdClass Closure DateTimeZone ThrowingZone BogusZone DateTime ThrowingTimestamp FloatTimestamp NumericTimestamp ThrowingFormat FractionFormat WordFormat HugeFormat BlankDateTime: false W:warpkit_scale() expects parameter 1 to be int, object given
  #1 resource: false W:warpkit_scale() expects parameter 1 to be int, resource given
warpkit_return
  (): true
  (+1): true
clock intact
