<?php
// Judges the answers of tests/servers/shared/deploy.php for scripts/shared-deploy-tests.sh. Runs
// on the host alone (no module).
//
//   php answers.php RESPONSES EXPECT [host=NAME] [file=PATH] [uid=N] [min=N] [label=TEXT]
//
// EXPECT: @SEC.USEC, every answer frozen at that instant (time(), microtime(), a new date object),
// or a list of them (@A,@B: each reading at one of them; a move may fall between the readings of
// one answer); or real, every answer within a second of the real clock read beside it. host=
// takes the answers of that virtual host only; file= wants that state file named by each, uid=
// that user serving each; min= at least that many.
// Prints one line (the processes and threads that answered), and the first wrong answers.

[, $path, $expect] = $argv + [null, null, null];
$want = ['host' => null, 'file' => null, 'uid' => null, 'min' => 1, 'label' => basename((string) $path)];
foreach (array_slice($argv, 3) as $arg) {
    [$key, $value] = explode('=', $arg, 2) + [1 => ''];
    $want[$key] = $value;
}
if ($path === null || !preg_match('/^(real|@-?\d+\.\d{6}(,@-?\d+\.\d{6})*)$/', (string) $expect)) {
    fwrite(STDERR, "usage: answers.php RESPONSES @SEC.USEC|real [host=NAME] [file=PATH] [uid=N] [min=N] [label=TEXT]\n");
    exit(2);
}

$instants = $expect === 'real' ? [] : array_map(fn ($i) => substr($i, 1), explode(',', $expect));
$seen = [];
$n = 0;
$bad = [];
$pids = [];
$tids = [];
foreach (file($path, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
    $a = json_decode($line, true);
    if (!is_array($a) || !isset($a['dt'])) {
        $bad[] = "not an answer: " . substr($line, 0, 200);
        continue;
    }
    if ($want['host'] !== null && explode(':', $a['host'])[0] !== $want['host']) {
        continue;
    }
    ++$n;
    $pids[$a['pid']] = true;
    $tids[$a['pid'] . '/' . $a['tid']] = true;
    $why = [];
    if ($expect === 'real') {
        $real = (float) $a['real'];
        foreach (['time', 'dt', 'mt'] as $k) {
            if (abs((float) $a[$k] - $real) > 1.0) {
                $why[] = "$k=$a[$k]";
            }
        }
        if ($why) {
            $why[] = "beside the real clock's $a[real]";
        }
    } elseif (in_array($a['dt'], $instants, true) && in_array($a['mt'], $instants, true)
        && in_array($a['time'], array_map('intval', $instants), true)) {
        $seen[$a['dt']] = ($seen[$a['dt']] ?? 0) + 1;
    } else {
        $why[] = "time()=$a[time], dt=$a[dt], mt=$a[mt]";
    }
    if ($want['file'] !== null && $a['file'] !== $want['file']) {
        $why[] = "file=$a[file]";
    }
    if ($want['uid'] !== null && $a['uid'] !== (int) $want['uid']) {
        $why[] = "served by uid $a[uid]";
    }
    if ($why) {
        $bad[] = "pid $a[pid] tid $a[tid] host $a[host]: " . implode(', ', $why);
    }
}

$threads = count($tids) > count($pids) ? sprintf(', %d threads', count($tids)) : '';
$verdict = $bad === [] && $n >= (int) $want['min'];
ksort($seen);
$at = count($instants) > 1 ? ' (' . implode(', ', array_map(fn ($i, $c) => "$c at @$i", array_keys($seen), $seen)) . ')' : '';
printf("  %s %s: %d answers from %d processes%s, %s%s\n", $verdict ? 'ok' : 'WRONG', $want['label'], $n,
    count($pids), $threads, $bad === [] ? ($expect === 'real' ? 'all on the real clock' : 'all at ' . strtr($expect, [',' => ' or ']))
        : count($bad) . ' not ' . ($expect === 'real' ? 'on the real clock' : 'at ' . strtr($expect, [',' => ' or '])), $at);
foreach (array_slice($bad, 0, 5) as $b) {
    echo "    $b\n";
}
if ($n < (int) $want['min']) {
    echo "    fewer answers than $want[min]\n";
}
exit($verdict ? 0 : 1);
