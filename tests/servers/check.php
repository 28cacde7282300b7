<?php
// Plans the load the server tests send to tests/servers/clock.php, and judges every answer.
// Runs on the host alone (no module): what it expects is the host's own answer at the instant.
//
//   php check.php plan COUNT SEED TIMEOUTS > TARGETS      one request path a line
//   php check.php judge TARGETS RESPONSES LABEL [workers=N] [threads=1] [log=PHP-ERROR-LOG]
//       prints what it checked; exits 1 on any failure
//   php check.php info RESPONSES [jit=1] [warpkit=1]      checks one ?mode=info answer

error_reporting(-1);
ini_set('display_errors', '1');
date_default_timezone_set('UTC');

const ZONES = ['UTC', 'Europe/Berlin', 'America/New_York', 'Asia/Kolkata', 'Australia/Lord_Howe', 'Pacific/Chatham'];
const DIRTY = ['keep', 'exit', 'fatal', 'exception', 'memory', 'timeout'];

function pick(array $weights)
{
    $r = mt_rand(1, array_sum($weights));
    foreach ($weights as $k => $w) {
        if (($r -= $w) <= 0) {
            return $k;
        }
    }
}

function plan(int $count, int $seed, int $timeouts): void
{
    mt_srand($seed);
    $specials = [0, -1, 1, 2147483647, 2147483648, -2147483648, 951782400 /* 2000-02-29 */,
                 253402300799 /* 9999-12-31 23:59:59 */, -62135596800 /* 0001-01-01 */];
    // Timeouts at the start of the run: each holds its worker for about a second, and the request
    // that worker serves next, while the load still runs, is the one to watch.
    $timeoutAt = [];
    for ($i = 0; $i < $timeouts; ++$i) {
        $timeoutAt[16 * $i] = true;
    }
    for ($i = 0; $i < $count; ++$i) {
        $mode = pick(['real' => 8, 'freeze-int' => 20, 'freeze-obj' => 27, 'travel-int' => 15, 'travel-obj' => 30]);
        $end = isset($timeoutAt[$i]) ? 'timeout'
            : pick(['return' => 30, 'keep' => 25, 'exit' => 15, 'fatal' => 10, 'exception' => 10, 'memory' => 10]);
        $q = ['id' => $i, 'mode' => $mode, 'end' => $end, 'tz' => ZONES[mt_rand(0, count(ZONES) - 1)]];
        switch (pick(['low' => 50, 'negative' => 20, 'high' => 20, 'special' => 10])) {
            case 'low': $q['sec'] = mt_rand(0, 2147483647); break;
            case 'negative': $q['sec'] = -mt_rand(1, 2147483648); break;
            case 'high': $q['sec'] = mt_rand(2147483648, 17179869184); break;
            default: $q['sec'] = $specials[mt_rand(0, count($specials) - 1)];
        }
        $q['usec'] = substr($mode, -3) === 'int' ? 0 : mt_rand(0, 999999);
        if ($mode === 'real') {
            unset($q['sec'], $q['usec']);
        } elseif ($mode[0] === 't' && mt_rand(0, 2)) {
            $q['scale'] = [0, 1, 2, 60, 3600][mt_rand(0, 4)];
        }
        $q['nap'] = mt_rand(0, 2) ? mt_rand(0, 2000) : 0;
        echo '/clock.php?', http_build_query($q), "\n";
    }
}

// Responses as the load client wrote them: line => [status, sent, answered, body].
function responses(string $file): array
{
    $data = file_get_contents($file);
    $out = [];
    $pos = 0;
    while ($pos < strlen($data)) {
        $eol = strpos($data, "\n", $pos);
        [$r, $line, $status, $sent, $got, $len] = explode(' ', substr($data, $pos, $eol - $pos));
        $body = substr($data, $eol + 1, (int) $len);
        $pos = $eol + 1 + (int) $len + 1;
        $out[(int) $line][] = ['status' => (int) $status, 'sent' => (int) $sent, 'got' => (int) $got, 'body' => $body];
    }
    return $out;
}

// Microseconds since the epoch of a "S.UUUUUU" text (S may be negative: the host's U.u).
function us_of(string $text): int
{
    if (!preg_match('/^(-?\d+)\.(\d{6})$/', $text, $m)) {
        throw new UnexpectedValueException("not S.UUUUUU: $text");
    }
    return (int) $m[1] * 1000000 + (int) $m[2];
}

function fmt_us(int $us): string
{
    $sec = intdiv($us, 1000000);
    $rest = $us % 1000000;
    if ($rest < 0) {
        $sec -= 1;
        $rest += 1000000;
    }
    return sprintf('%d.%06d', $sec, $rest);
}

// The host's formatting of second $sec in zone $tz.
function host_format(string $format, int $sec, string $tz, int $usec = 0): string
{
    $d = DateTime::createFromFormat('U u', sprintf('%d %06d', $sec, $usec), new DateTimeZone('UTC'));
    return $d->setTimezone(new DateTimeZone($tz))->format($format);
}

// Checks a set of readings against a window of instants [lo, hi] (microseconds) in zone $tz;
// returns the list of what is wrong. $rt, $rtf: the REQUEST_TIME and REQUEST_TIME_FLOAT expected
// (the latter in microseconds), or null to skip.
function check_readings(array $r, int $lo, int $hi, string $tz, ?int $rt, ?int $rtf, string $what): array
{
    $bad = [];
    $flo = intdiv($lo - (($lo % 1000000 + 1000000) % 1000000), 1000000);
    $fhi = intdiv($hi - (($hi % 1000000 + 1000000) % 1000000), 1000000);
    $in = function (int $us) use ($lo, $hi) { return $us >= $lo && $us <= $hi; };
    $inSec = function (int $s) use ($flo, $fhi) { return $s >= $flo && $s <= $fhi; };
    // A text that some second of the window formats to.
    $text = function (string $format, string $value, string $zone) use ($flo, $fhi) {
        for ($s = $flo; $s <= $fhi && $s - $flo < 100000; ++$s) {
            if (host_format($format, $s, $zone) === $value) {
                return true;
            }
        }
        return false;
    };
    $window = fmt_us($lo) . ($lo === $hi ? '' : ' .. ' . fmt_us($hi));
    if (!is_int($r['time']) || !$inSec($r['time'])) {
        $bad[] = "$what time() = " . json_encode($r['time']) . ", not at $window";
    }
    // microtime(true) is a float: allow for its rounding far from the epoch.
    $tol = max(2, (int) ceil(abs($r['mt']) * 4.5e-10));
    if (!is_float($r['mt']) && !is_int($r['mt']) || round($r['mt'] * 1e6) < $lo - $tol || round($r['mt'] * 1e6) > $hi + $tol) {
        $bad[] = "$what microtime(true) = " . json_encode($r['mt']) . ", not at $window";
    }
    if (!preg_match('/^0\.(\d{6})00 (-?\d+)$/', $r['mts'], $m) || !$in((int) $m[2] * 1000000 + (int) $m[1])) {
        $bad[] = "$what microtime() = {$r['mts']}, not at $window";
    }
    foreach (['tod' => 'gettimeofday()', 'dt' => 'new DateTime()', 'dc' => 'date_create()', 'dci' => 'date_create_immutable()'] as $k => $name) {
        if (!$in(us_of($r[$k]))) {
            $bad[] = "$what $name = {$r[$k]}, not at $window";
        }
    }
    if ($lo === $hi) {
        // One instant: every text must be exactly the host's at it.
        $sec = $flo;
        $usec = $lo - $sec * 1000000;
        $want = [
            'date' => host_format('Y-m-d H:i:s', $sec, $tz), 'c' => host_format('c', $sec, $tz),
            'dtz' => host_format('Y-m-d H:i:s.u T', $sec, $tz, $usec), 'cff_day' => host_format('Y-m-d', $sec, $tz),
            'cff_tod' => host_format('H:i:s', $sec, $tz), 'dt' => fmt_us($lo), 'dc' => fmt_us($lo), 'dci' => fmt_us($lo),
            'tod' => fmt_us($lo), 'mts' => sprintf('%.8F %d', $usec / 1e6, $sec),
        ];
        foreach ($want as $k => $v) {
            if ($r[$k] !== $v) {
                $bad[] = "$what $k = {$r[$k]}, the host at $window says $v";
            }
        }
    } else {
        foreach (['date' => 'Y-m-d H:i:s', 'c' => 'c', 'cff_day' => 'Y-m-d', 'cff_tod' => 'H:i:s'] as $k => $format) {
            if (!$text($format, $r[$k], $tz)) {
                $bad[] = "$what $k = {$r[$k]}: no second of $window in $tz gives it";
            }
        }
        if (!$text('Y-m-d H:i:s', preg_replace('/\.\d{6} .*$/', '', $r['dtz']), $tz)) {
            $bad[] = "$what new DateTime() in $tz = {$r['dtz']}: not in $window";
        }
    }
    if ($rt !== null && $r['rt'] !== $rt) {
        $bad[] = "$what REQUEST_TIME = " . json_encode($r['rt']) . ", expected $rt";
    }
    if ($rtf !== null && (!is_float($r['rtf']) && !is_int($r['rtf']) || abs(round($r['rtf'] * 1e6) - $rtf) > $tol)) {
        $bad[] = "$what REQUEST_TIME_FLOAT = " . json_encode($r['rtf']) . ', expected ' . fmt_us($rtf);
    }
    return $bad;
}

function judge(string $targetsFile, string $responsesFile, string $label, array $opts): int
{
    $targets = file($targetsFile, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    $responses = responses($responsesFile);
    $failures = [];
    $fail = function (int $i, string $why) use (&$failures, $targets) {
        $failures[] = "#$i {$targets[$i]}: $why";
    };
    $done = [];      // line => decoded answer
    $counts = ['answers' => 0, 'real start' => 0, 'mocked right' => 0, 'returned right' => 0];
    $ends = [];
    foreach ($targets as $i => $path) {
        parse_str(parse_url($path, PHP_URL_QUERY), $q);
        $ends[$q['end']] = ($ends[$q['end']] ?? 0) + 1;
        $got = $responses[$i] ?? [];
        if (count($got) !== 1) {
            $fail($i, count($got) . ' answers');
            continue;
        }
        $resp = $got[0];
        if ($resp['status'] === 0) {
            $fail($i, "no answer: {$resp['body']}");
            continue;
        }
        ++$counts['answers'];
        // The page's output goes out before its end strikes, so even a dead request answers 200.
        if ($resp['status'] !== 200) {
            $fail($i, "status {$resp['status']}");
        }
        $lines = explode("\n", $resp['body']);
        $a = json_decode($lines[0], true);
        if (!is_array($a) || (string) $a['id'] !== (string) $q['id']) {
            $fail($i, 'answer is not its own: ' . substr($resp['body'], 0, 300));
            continue;
        }
        $rest = trim(implode("\n", array_slice($lines, 1)));
        if ($rest !== '') {
            $fail($i, "the end did not strike: $rest");
        }
        $a['sent'] = $resp['sent'];
        $a['q'] = $q;
        $done[$i] = $a;
        $tz = $q['tz'];

        // Started on the real clock: every reader, framed by the page's real readings and by
        // the client's own clock; REQUEST_TIME the second the request came in.
        $r0 = (int) round($a['real0'] * 1e6);
        $r1 = (int) round($a['real1'] * 1e6);
        $bad = [];
        if ($r0 < $resp['sent'] - 1000 || $r1 > $resp['got'] + 1000) {
            $bad[] = 'the page\'s real clock is outside the time the client waited';
        }
        $start = $a['start'];
        $bad = array_merge($bad, check_readings($start, $r0, $r1, 'UTC', null, null, 'at start'));
        // Read after time(): the same second, or a later one should a second begin between them.
        if (!is_int($start['wt']) || $start['wt'] < $start['time'] || $start['wt'] > intdiv($r1, 1000000)) {
            $bad[] = "at start warpkit_time() = {$start['wt']}, time() = {$start['time']}";
        }
        if (!is_int($start['rt']) || $start['rt'] < intdiv($resp['sent'], 1000000) || $start['rt'] > $start['time']) {
            $bad[] = "at start REQUEST_TIME = " . json_encode($start['rt']) . ', not when the request came in';
        }
        if ($start['mock_sleep'] !== '0') {
            $bad[] = 'at start warpkit.mock_sleep = ' . json_encode($start['mock_sleep']) . ', not the configured 0';
        }
        $startRtf = (int) round($start['rtf'] * 1e6);
        if (!is_float($start['rtf']) || $startRtf < $resp['sent'] - 1 || $startRtf > $r0 + 1) {
            $bad[] = "at start REQUEST_TIME_FLOAT = " . json_encode($start['rtf']) . ', not when the request came in';
        }
        if ($bad) {
            $fail($i, 'did not start on the real clock: ' . implode('; ', $bad));
        } else {
            ++$counts['real start'];
        }

        // What the clock showed once moved, before and after the nap.
        $r2 = (int) round($a['real2'] * 1e6);
        $bad = [];
        if ($q['mode'] === 'real') {
            foreach (['a', 'b'] as $k) {
                $bad = array_merge($bad, check_readings($a[$k], $r1, $r2, $tz, $start['rt'], $startRtf, "real ($k)"));
            }
        } else {
            if ($a['moved'] !== true || (isset($q['scale']) && ($a['scaled'] ?? null) !== true)) {
                $bad[] = 'the clock call answered ' . json_encode([$a['moved'], $a['scaled'] ?? null]);
            }
            $t = (int) $q['sec'] * 1000000 + (int) $q['usec'];
            $hi = $t;
            if ($q['mode'][0] === 't') {
                $k = (int) ($q['scale'] ?? 1);
                $hi = $t + (int) ceil($k * ($r2 - (int) round($a['real_move'] * 1e6)));
            }
            foreach (['a', 'b'] as $k) {
                $bad = array_merge($bad, check_readings($a[$k], $t, $hi, $tz, (int) $q['sec'], $t, "mocked ($k)"));
            }
        }
        if ($q['mode'] !== 'real' && $q['end'] !== 'return' && ($a['mock_sleep_was'] ?? null) !== '0') {
            $bad[] = "ini_set('warpkit.mock_sleep', '1') answered " . json_encode($a['mock_sleep_was'] ?? null);
        }
        if ($bad) {
            $fail($i, implode('; ', $bad));
        } else {
            ++$counts['mocked right'];
        }

        if ($q['end'] === 'return') {
            $r3 = (int) round($a['real3'] * 1e6);
            $bad = check_readings($a['after'], $r2, $r3, $tz, $start['rt'], $startRtf, 'after warpkit_return()');
            if ($a['returned'] !== true) {
                $bad[] = 'warpkit_return() answered ' . json_encode($a['returned']);
            }
            if ($bad) {
                $fail($i, implode('; ', $bad));
            } else {
                ++$counts['returned right'];
            }
        }
    }
    foreach (array_diff_key($responses, $targets) as $i => $r) {
        $failures[] = "answer for line $i that was never asked";
    }

    // Each worker's requests in the order it served them: what came after an end that left the
    // clock mocked or the request dead.
    $byWorker = [];
    foreach ($done as $i => $a) {
        $byWorker[$a['pid'] . '/' . $a['tid']][] = $a;
    }
    $after = [];
    foreach ($byWorker as &$list) {
        usort($list, function ($x, $y) { return $x['real0'] <=> $y['real0']; });
        for ($j = 1; $j < count($list); ++$j) {
            $prev = $list[$j - 1]['q'];
            if (in_array($prev['end'], DIRTY, true) && ($prev['mode'] !== 'real' || $prev['end'] !== 'keep')) {
                $after[$prev['end']] = ($after[$prev['end']] ?? 0) + 1;
            }
        }
    }
    unset($list);
    $pids = array_unique(array_column($done, 'pid'));

    printf("%s: %d requests, %d answers; %d started on the real clock; %d answered their own instant; %d were real again after warpkit_return()\n",
        $label, count($targets), $counts['answers'], $counts['real start'], $counts['mocked right'], $counts['returned right']);
    ksort($ends);
    printf("%s: ends: %s\n", $label, implode(', ', array_map(function ($k, $v) { return "$k $v"; }, array_keys($ends), $ends)));
    ksort($after);
    printf("%s: requests the same worker served next, after an end that left the clock mocked or the request dead: %s\n",
        $label, implode(', ', array_map(function ($k, $v) { return "after $k $v"; }, array_keys($after), $after)));
    foreach (DIRTY as $kind) {
        // A handful of ends (the timeouts) among 32 threads may all fall where their thread serves
        // nothing more before the load ends: only a kind common enough must be followed.
        if (empty($after[$kind]) && !empty($opts['threads']) && ($ends[$kind] ?? 0) < 16) {
            printf("%s: no request followed one of the %d that ended with '%s' on the same thread before the load ended\n", $label, $ends[$kind] ?? 0, $kind);
            continue;
        }
        if (empty($after[$kind])) {
            $failures[] = "no request followed one that ended with '$kind' on the same worker: the load shows nothing of it";
        }
    }
    printf("%s: served by %d processes, %d workers\n", $label, count($pids), count($byWorker));
    if (isset($opts['workers']) && count($byWorker) !== (int) $opts['workers']) {
        $failures[] = count($byWorker) . " workers served the load, the pool has {$opts['workers']}: a worker was replaced";
    }
    if (!empty($opts['threads'])) {
        // Requests of different threads of one process that ran at once, each on its own instant.
        $best = 0;
        foreach (array_unique(array_column($done, 'pid')) as $pid) {
            $events = [];
            foreach ($done as $a) {
                if ($a['pid'] === $pid && $a['q']['mode'] !== 'real') {
                    $events[] = [$a['real_move'], 1];
                    $events[] = [$a['real2'], -1];
                }
            }
            usort($events, function ($x, $y) { return $x[0] <=> $y[0] ?: $x[1] <=> $y[1]; });
            $open = 0;
            foreach ($events as $e) {
                $best = max($best, $open += $e[1]);
            }
        }
        $threads = [];
        foreach ($done as $a) {
            $threads[$a['pid']][$a['tid']] = true;
        }
        printf("%s: threads per process: %s; up to %d mocked requests of one process ran at once\n", $label,
            implode(', ', array_map('count', $threads)), $best);
        if ($best < 2) {
            $failures[] = 'no two mocked requests of one process ran at once: the threads were not tested';
        }
    }
    if (isset($opts['log'])) {
        // The ends struck as asked: the engine logged each fatal one.
        $log = (string) @file_get_contents($opts['log']);
        $struck = [
            'fatal' => substr_count($log, 'Cannot redeclare'),
            'exception' => substr_count($log, 'Uncaught RuntimeException: thrown on purpose'),
            'memory' => substr_count($log, 'Allowed memory size of 8388608 bytes exhausted'),
            'timeout' => substr_count($log, 'Maximum execution time of 1 second exceeded'),
        ];
        printf("%s: the engine's log: %s\n", $label,
            implode(', ', array_map(function ($k, $v) { return "$k $v"; }, array_keys($struck), $struck)));
        foreach ($struck as $kind => $n) {
            if ($n !== ($ends[$kind] ?? 0)) {
                $failures[] = "the engine logged $n ends of kind '$kind', the load had " . ($ends[$kind] ?? 0);
            }
        }
    }
    foreach (array_slice($failures, 0, 15) as $f) {
        echo "  FAIL $label: $f\n";
    }
    if (count($failures) > 15) {
        echo '  ... ', count($failures) - 15, " more\n";
    }
    return $failures ? 1 : 0;
}

function info(string $responsesFile, array $opts): int
{
    $resp = responses($responsesFile)[0][0] ?? null;
    $i = $resp ? json_decode(trim($resp['body']), true) : null;
    if (!is_array($i)) {
        echo '  FAIL no engine facts: ', $resp ? $resp['body'] : 'no answer', "\n";
        return 1;
    }
    printf("engine: %s PHP %s%s, warpkit %s, opcache %s, JIT %s\n", $i['sapi'], $i['version'], $i['zts'] ? ' ZTS' : '',
        $i['warpkit'] ? 'loaded' : 'not loaded', $i['opcache'] ? 'on' : 'off', $i['jit'] ? 'on' : 'off');
    $bad = [];
    if ($i['warpkit'] !== !empty($opts['warpkit'])) {
        $bad[] = 'warpkit ' . ($i['warpkit'] ? 'loaded' : 'not loaded');
    }
    if (!empty($opts['warpkit']) && $i['sync_request_time'] !== '1') {
        $bad[] = 'warpkit.sync_request_time is not 1';
    }
    if (!$i['opcache']) {
        $bad[] = 'opcache is off';
    }
    if ($i['jit'] !== !empty($opts['jit'])) {
        $bad[] = 'the JIT is ' . ($i['jit'] ? 'on' : 'off');
    }
    foreach ($bad as $b) {
        echo "  FAIL engine: $b\n";
    }
    return $bad ? 1 : 0;
}

$opts = [];
foreach (array_slice($argv, 2) as $arg) {
    if (preg_match('/^(\w+)=(.*)$/', $arg, $m)) {
        $opts[$m[1]] = $m[2];
    }
}
$args = array_values(preg_grep('/^\w+=/', array_slice($argv, 2), PREG_GREP_INVERT));
switch ($argv[1] ?? '') {
    case 'plan':
        plan((int) $args[0], (int) $args[1], (int) $args[2]);
        exit(0);
    case 'judge':
        exit(judge($args[0], $args[1], $args[2], $opts));
    case 'info':
        exit(info($args[0], $opts));
}
fwrite(STDERR, "usage: check.php plan|judge|info ...\n");
exit(2);
