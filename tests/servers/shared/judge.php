<?php
// Plans the load of the shared-clock server tests and judges every answer of tests/servers/shared/page.php
// against the history of the shared clock's states. Runs on the host alone (no module): what it
// expects is the host's own formatting of an instant.
//
//   php judge.php plan COUNT SEED > TARGETS                  one request path a line
//   php judge.php judge TARGETS RESPONSES HISTORY LABEL [slack_ms=N] [workers=N] [threads=1]
//       prints what it checked; exits 1 on any failure
//   php judge.php follow LOG HISTORY LABEL [slack_ms=N]
//       the samples of a CLI follower (tests/servers/shared/worker.php): each from a state in force when
//       it was read, never from an older state than the sample before, and every state of the
//       history seen by some sample (the test holds each long enough, or waits until it is seen)
//
// HISTORY has one JSON line per move of the shared clock, written by the test around the
// command: {"move": "...", "a": µs before it started, "b": µs after it ended, "state": the
// command's `show --json` afterwards}. Before the first move the clock is real (no file).
//
// A state is in force from the start of the command that set it to the end of the command that
// replaced it, plus the bounded delay in which a running reader may still answer from it (slack,
// generous: this is no timing test). An answer passes when some state in force while its request
// ran (between the client's sending and its receiving the answer) gives exactly that reading at
// some real instant between the page's real readings around it, and within one request no reader
// answers from a state older than one a previous reader answered from.

error_reporting(-1);
ini_set('display_errors', '1');
date_default_timezone_set('UTC');

require __DIR__ . '/state.inc';

const ZONES = ['UTC', 'Europe/Berlin', 'America/New_York', 'Asia/Kolkata', 'Pacific/Chatham'];

function plan(int $count, int $seed): void
{
    mt_srand($seed);
    for ($i = 0; $i < $count; ++$i) {
        $q = ['id' => $i, 'tz' => ZONES[mt_rand(0, count(ZONES) - 1)], 'nap' => mt_rand(0, 3) ? mt_rand(0, 30000) : 0];
        $r = mt_rand(1, 100);
        if ($r <= 25 || $r > 85) {
            // Instants of the request's own, before 2001: far from any the shared clock takes.
            $q['own'] = $r <= 25 ? 'freeze' : 'scale';
            $q['sec'] = mt_rand(-2000000000, 978307199);
            $q['usec'] = mt_rand(0, 999999);
            if ($q['own'] === 'scale') {
                $q['k'] = [2, 7, 100][mt_rand(0, 2)];
            }
        }
        echo '/page.php?', http_build_query($q), "\n";
    }
}

// Responses as the load client wrote them: line => list of [status, sent, got, body].
function responses(string $file): array
{
    $data = (string) file_get_contents($file);
    $out = [];
    $pos = 0;
    while ($pos < strlen($data)) {
        $eol = strpos($data, "\n", $pos);
        [, $line, $status, $sent, $got, $len] = explode(' ', substr($data, $pos, $eol - $pos));
        $out[(int) $line][] = ['status' => (int) $status, 'sent' => (int) $sent, 'got' => (int) $got,
                               'body' => substr($data, $eol + 1, (int) $len)];
        $pos = $eol + 1 + (int) $len + 1;
    }
    return $out;
}

// The readings of one readings() call as [name, kind, value µs or second, text, expected text].
function decode(array $r, string $tz): array
{
    $out = [];
    foreach (['dt' => ['Y-m-d H:i:s.u T', $tz], 'dci' => ['D, d M Y H:i:s.u', 'UTC']] as $k => [$f, $z]) {
        [$u, $text] = explode('|', $r[$k], 2);
        $us = us_of($u);
        $out[] = [$k, 'us', $us, $text, host_format($f, intdiv_floor($us, 1000000), $z, mod_floor($us, 1000000))];
    }
    foreach (['date' => ['Y-m-d H:i:s T', $tz], 'gmdate' => ['c', 'UTC']] as $k => [$f, $z]) {
        [$s, $text] = explode('|', $r[$k], 2);
        $out[] = [$k, 'sec', (int) $s, $text, host_format($f, (int) $s, $z)];
    }
    $out[] = ['time', 'sec', $r['time'], '', ''];
    if (!preg_match('/^0\.(\d{6})00 (-?\d+)$/', $r['mts'], $m)) {
        throw new UnexpectedValueException("microtime() = {$r['mts']}");
    }
    $out[] = ['mts', 'us', (int) $m[2] * 1000000 + (int) $m[1], '', ''];
    return $out;
}

// Does a reading fall in [lo, hi] µs (a second reading: does some instant of it lie in its second)?
function fits(string $kind, int $value, array $range): bool
{
    [$lo, $hi] = $range;
    if ($kind === 'us') {
        return $value >= $lo && $value <= $hi;
    }
    return $value >= intdiv_floor($lo, 1000000) && $value <= intdiv_floor($hi, 1000000);
}

function judge(array $argv): int
{
    [$targetsFile, $responsesFile, $historyFile, $label] = array_slice($argv, 2, 4);
    $opts = [];
    foreach (array_slice($argv, 6) as $kv) {
        [$k, $v] = explode('=', $kv, 2);
        $opts[$k] = $v;
    }
    $slack = (int) ($opts['slack_ms'] ?? 100) * 1000;
    $targets = file($targetsFile, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    $responses = responses($responsesFile);
    $states = history($historyFile, $slack);
    $failures = [];
    $fail = function (int $i, string $why) use (&$failures) {
        if (count($failures) < 40) {
            $failures[] = "#$i: $why";
        } else {
            $failures[40] = '... and more';
        }
    };
    $counts = ['answers' => 0, 'readings' => 0, 'own' => 0, 'spanning' => 0];
    $seen = [];          // state index => readings answered from it
    $workers = [];
    $late = 0;           // the latest a reading answered from a state after its replacement ended, µs
    foreach ($targets as $i => $path) {
        parse_str((string) parse_url($path, PHP_URL_QUERY), $q);
        $got = $responses[$i] ?? [];
        if (count($got) !== 1) {
            $fail($i, count($got) . ' answers');
            continue;
        }
        $resp = $got[0];
        $a = json_decode($resp['body'], true);
        if ($resp['status'] !== 200 || !is_array($a) || ($a['id'] ?? null) !== $i) {
            $fail($i, "status {$resp['status']}: " . substr($resp['body'], 0, 300));
            continue;
        }
        ++$counts['answers'];
        $workers[$a['pid'] . '/' . $a['tid']] = true;
        $tz = $q['tz'];
        // The states in force while the request ran.
        $cands = array_keys(array_filter($states, function ($s) use ($resp, $slack) {
            return $s['from'] <= $resp['got'] && $s['to'] >= $resp['sent'];
        }));
        $floor = -1;         // the oldest state the next reading may answer from
        $indices = [];
        foreach (['s0', 'o1', 'o2', 's1'] as $part) {
            if (!isset($a[$part])) {
                continue;
            }
            $r = $a[$part];
            if ($r['ra'] < $resp['sent'] - 1000 || $r['rb'] > $resp['got'] + 1000 || $r['ra'] > $r['rb']) {
                $fail($i, "$part: its real readings {$r['ra']}..{$r['rb']} lie outside the request {$resp['sent']}..{$resp['got']}");
                continue 2;
            }
            foreach (decode($r, $tz) as [$name, $kind, $value, $text, $want]) {
                ++$counts['readings'];
                if ($text !== $want) {
                    $fail($i, "$part $name: \"$text\", the host formats its instant " . json_encode($value) . " as \"$want\"");
                }
                if ($part[0] === 'o') {
                    // The request's own clock: the shared one must not show through.
                    $own = own_range($q, $a, $r);
                    if (!fits($kind, $value, $own)) {
                        $fail($i, "$part $name = $value: the request's own {$q['own']} gives " . fmt_range($own));
                    }
                    continue;
                }
                $match = null;
                foreach ($cands as $c) {
                    if ($c >= $floor && fits($kind, $value, state_range($states[$c], $r['ra'], $r['rb']))) {
                        $match = $c;
                        break;
                    }
                }
                if ($match === null) {
                    $older = array_filter($cands, function ($c) use ($floor, $kind, $value, $states, $r) {
                        return $c < $floor && fits($kind, $value, state_range($states[$c], $r['ra'], $r['rb']));
                    });
                    $fail($i, "$part $name = $value in $tz ($text): " . ($older
                        ? 'from a state older than one an earlier reading of the request showed'
                        : 'no state in force during the request gives it; in force: '
                          . implode('; ', array_map(function ($c) use ($states) { return describe($states[$c]); }, $cands))));
                    continue;
                }
                $floor = $match;
                $indices[$match] = true;
                $seen[$match] = ($seen[$match] ?? 0) + 1;
                if (isset($states[$match + 1])) {
                    $late = max($late, $r['ra'] - $states[$match + 1]['b']);
                }
            }
        }
        if (isset($a['o1'])) {
            ++$counts['own'];
            if (!$a['own_ok'] || !$a['returned']) {
                $fail($i, 'the own controls answered false');
            }
            if ($a['own_rt'] !== (int) $q['sec']) {
                $fail($i, "REQUEST_TIME under the request's own clock = {$a['own_rt']}, not {$q['sec']}");
            }
        }
        // REQUEST_TIME(_FLOAT): the shared instant when the request started, not later moves.
        $rtOk = false;
        foreach ($cands as $c) {
            $range = state_range($states[$c], $resp['sent'], $a['s0']['ra']);
            $tol = 2 + (int) ceil(abs($range[1]) * 2.5e-10);
            if (fits('sec', $a['rt'], $range)
                && us_of($a['rtf']) >= $range[0] - $tol && us_of($a['rtf']) <= $range[1] + $tol) {
                $rtOk = true;
                break;
            }
        }
        if ($a['rt_end'] !== $a['rt'] || $a['rtf_end'] !== $a['rtf']) {
            $fail($i, "REQUEST_TIME(_FLOAT) went from {$a['rt']} / {$a['rtf']} at the start to {$a['rt_end']} / {$a['rtf_end']} at the end");
        }
        if (!$rtOk) {
            $fail($i, "REQUEST_TIME {$a['rt']} / REQUEST_TIME_FLOAT {$a['rtf']}: no state in force at the request's start gives them");
        }
        if (count($indices) > 1) {
            ++$counts['spanning'];
        }
    }
    $kinds = [];
    foreach ($seen as $c => $n) {
        $k = $states[$c]['kind'];
        $kinds[$k] = ($kinds[$k] ?? 0) + $n;
    }
    ksort($kinds);
    printf("%s: %d of %d requests answered; %d readings checked; %d moves of the shared clock, %d of its states seen by some reading (%s); %d requests saw the clock move while they ran; %d mocked their own clock meanwhile; %d workers%s\n",
        $label, $counts['answers'], count($targets), $counts['readings'], count($states) - 1, count($seen),
        implode(', ', array_map(function ($k, $n) { return "$k $n"; }, array_keys($kinds), $kinds)),
        $counts['spanning'], $counts['own'], count($workers),
        $late > 0 ? sprintf('; the latest a reading still showed a replaced state: %.1f ms after its command ended', $late / 1000) : '');
    if (isset($opts['workers']) && count($workers) !== (int) $opts['workers']) {
        $failures[] = count($workers) . " workers answered, expected {$opts['workers']}";
    }
    if (isset($opts['threads']) && count(array_unique(array_map(function ($w) { return explode('/', $w)[1]; }, array_keys($workers)))) < 2) {
        $failures[] = 'fewer than two threads answered';
    }
    if (count($seen) < 4 || count($kinds) < 3) {
        $failures[] = 'the load saw too few states of the shared clock to tell anything (' . count($seen) . ')';
    }
    foreach ($failures as $f) {
        echo "  FAIL $label $f\n";
    }
    return $failures ? 1 : 0;
}

// What the request's own clock may show at a reading framed by $r.
function own_range(array $q, array $a, array $r): array
{
    $at = (int) $q['sec'] * 1000000 + (int) $q['usec'];
    if ($q['own'] === 'freeze') {
        return [$at, $at];
    }
    $k = (int) $q['k'];
    return [$at + max(0, $r['ra'] - $a['own_b']) * $k, $at + ($r['rb'] - $a['own_a']) * $k + $k + 1];
}

function follow(array $argv): int
{
    [$logFile, $historyFile, $label] = array_slice($argv, 2, 3);
    $slack = 100000;
    foreach (array_slice($argv, 5) as $kv) {
        if (strncmp($kv, 'slack_ms=', 9) === 0) {
            $slack = (int) substr($kv, 9) * 1000;
        }
    }
    $states = history($historyFile, $slack);
    $failures = [];
    $floor = 0;
    $first = [];         // state index => the first sample that showed it
    $sure = [];          // ... the first that no other state in force then could have given
    $samples = 0;
    $meta = null;
    foreach (file($logFile, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $n => $line) {
        $r = json_decode($line, true);
        if (!is_array($r)) {
            // The last line of a follower stopped mid-write is no failure of the clock.
            continue;
        }
        if (isset($r['meta'])) {
            $meta = $r['meta'];
            continue;
        }
        ++$samples;
        foreach (decode($r, 'UTC') as [$name, $kind, $value, $text, $want]) {
            if ($text !== $want) {
                $failures[] = "sample $n $name: \"$text\", the host formats its instant as \"$want\"";
            }
            $match = null;
            $older = false;
            foreach ($states as $c => $s) {
                if ($s['from'] > $r['rb'] || $s['to'] < $r['ra']
                    || !fits($kind, $value, state_range($s, $r['ra'], $r['rb']))) {
                    continue;
                }
                if ($c < $floor) {
                    $older = true;
                    continue;
                }
                $match = $c;
                break;
            }
            if ($match === null) {
                $failures[] = "sample $n $name = $value at real " . fmt_us($r['ra']) . ': '
                    . ($older ? 'from a state older than one an earlier sample showed' : 'no state in force then gives it');
                continue;
            }
            $floor = $match;
            $first[$match] = $first[$match] ?? $r['ra'];
            // When it was first seen for sure: a reading the state before cannot give.
            if (!isset($sure[$match]) && $match > 0
                && !fits($kind, $value, state_range($states[$match - 1], $r['ra'], $r['rb']))) {
                $sure[$match] = $r['ra'];
            }
        }
        if (count($failures) > 30) {
            $failures[] = '... and more';
            break;
        }
    }
    $missed = [];
    $delay = 0;
    foreach ($states as $c => $s) {
        if ($c === 0) {
            continue;
        }
        if (!isset($first[$c])) {
            $missed[] = describe($s) . " (set by \"{$s['move']}\")";
        } elseif (isset($sure[$c])) {
            $delay = max($delay, $sure[$c] - $s['b']);
        }
    }
    if ($missed) {
        $failures[] = 'states never seen: ' . implode('; ', $missed);
    }
    if ($meta === null || !$meta['loaded'] || $meta['shared_clock'] === '') {
        $failures[] = 'the follower does not say it has the module and the setting: ' . json_encode($meta);
    }
    printf("%s: %d samples of pid %s following %s; %d of %d states seen, in order%s\n", $label, $samples,
        $meta['pid'] ?? '?', $meta['shared_clock'] ?? '?', count($first) - (isset($first[0]) ? 1 : 0), count($states) - 1,
        $sure ? ($delay > 0 ? sprintf('; a new state was first seen at most %.1f ms after its command ended (sampled about every ms)', $delay / 1000)
            : '; every new state was seen before its command ended') : '');
    foreach ($failures as $f) {
        echo "  FAIL $label $f\n";
    }
    return $failures ? 1 : 0;
}

if (($argv[1] ?? '') === 'follow') {
    exit(follow($argv));
} elseif (($argv[1] ?? '') === 'plan') {
    plan((int) $argv[2], (int) $argv[3]);
} elseif (($argv[1] ?? '') === 'judge') {
    exit(judge($argv));
} else {
    fwrite(STDERR, "usage: judge.php plan COUNT SEED | judge TARGETS RESPONSES HISTORY LABEL [options]\n");
    exit(2);
}
