<?php
// SPDX-License-Identifier: BSD-3-Clause
// The clock readers' cost per call, for bench/readers.sh.
//
//   php [...] bench/readers.php worker COLUMN BATCH_MS
//       One column's process: puts the clock in the state of COLUMN (host, real, frozen, travel,
//       faketime), checks that it is in that state, sizes each reader's batch to about BATCH_MS
//       ms, prints "ready", then for every loop index read from its input times one batch and
//       prints its ns per iteration (index 0 is the empty loop, 1.. the readers).
//   php -n bench/readers.php run DIR ROUNDS PASSES REQUEST_BATCHES CPUS HOST_LABEL
//       The coordinator. Each round starts one worker per column (DIR/cmd.<column>: its argv, one
//       argument per line, @CPU@ standing for the CPU to pin to: CPUS names it, "none" pins
//       nothing, "auto:LIST" takes the idlest of LIST afresh each round) and asks them in turn,
//       batch by batch, so that the batches of a reader in every column lie side by side in time.
//       Then it times the empty request the same way (DIR/request.cmd.host and .module). Every
//       figure goes to DIR/results; then it prints the table.
//   php -n bench/readers.php table DIR HOST_LABEL
//       Prints the table again from the results of a run (DIR is the run's results/).
//
// Timing uses the host's hrtime(), the monotonic clock (warpkit_orig_hrtime() where the module
// substitutes hrtime()): neither the module nor libfaketime (with DONT_FAKE_MONOTONIC=1) changes
// it, so every column is timed by the same real clock; each worker checks that it follows real time.

const FROZEN_AT = 1330837567;   // 2012-03-04 05:06:07 UTC, the instant libfaketime is given too

// label => [expression run once per loop iteration, kind]; kind 'clock' reads "now", 'absolute'
// is a text that names its instant in full.
function readers(): array
{
    $all = [
        'time()' => ['time()', 'clock'],
        'microtime(true)' => ['microtime(true)', 'clock'],
        'gettimeofday()' => ['gettimeofday()', 'clock'],
        'gettimeofday(true)' => ['gettimeofday(true)', 'clock'],
        "date('Y-m-d H:i:s')" => ["date('Y-m-d H:i:s')", 'clock'],
        "gmdate('Y-m-d H:i:s')" => ["gmdate('Y-m-d H:i:s')", 'clock'],
        "idate('Y')" => ["idate('Y')", 'clock'],
        'getdate()' => ['getdate()', 'clock'],
        'localtime()' => ['localtime()', 'clock'],
        'mktime(0, 0, 0)' => ['mktime(0, 0, 0)', 'clock'],
        'gmmktime(12)' => ['gmmktime(12)', 'clock'],
        "strtotime('+1 day')" => ["strtotime('+1 day')", 'clock'],
        "strftime('%Y')" => ["strftime('%Y')", 'clock'],
        'unixtojd()' => ['unixtojd()', 'clock'],
        'date_create()' => ['date_create()', 'clock'],
        'new DateTime()' => ['new DateTime()', 'clock'],
        'new DateTimeImmutable()' => ['new DateTimeImmutable()', 'clock'],
        "new DateTime('+1 day')" => ["new DateTime('+1 day')", 'clock'],
        "new DateTime('tomorrow', \$zone)" => ["new DateTime('tomorrow', \$zone)", 'clock'],
        "DateTime::createFromFormat('Y-m-d', '2000-01-01')" =>
            ["DateTime::createFromFormat('Y-m-d', '2000-01-01')", 'clock'],
        "new DateTime('@0')" => ["new DateTime('@0')", 'absolute'],
        "new DateTime('2012-03-04 05:06:07')" => ["new DateTime('2012-03-04 05:06:07')", 'absolute'],
    ];
    // BENCH_SET=chart: the readers of bench/chart.sh, one of each kind of cost.
    if (getenv('BENCH_SET') === 'chart') {
        return array_intersect_key($all, array_flip(['time()', 'microtime(true)', 'gettimeofday(true)',
            "gmdate('Y-m-d H:i:s')", 'gmmktime(12)', 'localtime()', 'new DateTimeImmutable()', 'unixtojd()']));
    }
    return $all;
}

const COLUMNS = [
    'host' => 'host alone',
    'real' => 'module, real clock',
    'frozen' => 'frozen',
    'travel' => 'travel x10',
    'fractional' => 'travel x2.5',
    'faketime' => 'libfaketime (ref.)',
    'shared_real' => 'shared, real',
    'shared_frozen' => 'shared, frozen',
];

// The column a column's ratio is taken to: the shared clock on the real clock costs what the
// module on the real clock costs, plus at most 2%; every other column is held to the host alone.
function baseline(string $column): string
{
    return $column === 'shared_real' ? 'real' : 'host';
}

// Target ratio to the host alone per column and kind; null: no target (the reference column).
function target(string $column, string $kind): ?float
{
    switch ($column) {
        case 'real':
            return 1.03;
        case 'shared_real':
            return 1.02;
        case 'frozen':
        case 'travel':
        case 'shared_frozen':
            return $kind === 'absolute' ? 1.05 : 1.10;
        case 'fractional':
            return $kind === 'absolute' ? 1.05 : 1.15;
        default:
            return null;
    }
}
const REQUEST_TARGET_US = 0.5;

function fail(string $why): void
{
    fwrite(STDERR, "readers.php: $why\n");
    exit(1);
}

// Puts the clock in the column's state and proves it is there. Returns notes for the table.
function enter_column(string $column): array
{
    $notes = [];
    $loaded = extension_loaded('warpkit');
    switch ($column) {
        case 'host':
        case 'faketime':
            if ($loaded) {
                fail("column $column must run without the module");
            }
            break;
        case 'real':
        case 'frozen':
        case 'travel':
        case 'fractional':
        case 'shared_real':
        case 'shared_frozen':
            if (!$loaded) {
                fail("column $column needs the module loaded");
            }
            $shared = strpos($column, 'shared_') === 0;
            if ($shared !== (ini_get('warpkit.shared_clock') !== '' && ini_get('warpkit.shared_clock') !== false)) {
                fail("column $column: warpkit.shared_clock must be " . ($shared ? 'set' : 'unset'));
            }
            if ($shared) {
                // The state the follower sees, never moved by this process itself.
                $state = warpkit_shared_state();
                $want = $column === 'shared_real' ? 'real' : 'frozen';
                if ($state['status'] !== 'followed' || $state['mode'] !== $want) {
                    fail("column $column: the shared clock is not followed $want: " . json_encode($state));
                }
            }
            if ($column === 'frozen') {
                warpkit_freeze(FROZEN_AT);
            } elseif ($column === 'travel') {
                warpkit_travel(FROZEN_AT);
                warpkit_scale(10);
            } elseif ($column === 'fractional') {
                warpkit_travel(FROZEN_AT);
                warpkit_speed(2.5);
            }
            break;
        default:
            fail("unknown column $column");
    }
    // unixtojd() of a shared ext/calendar (Debian's PHP) is beyond libfaketime's reach: the
    // engine loads extensions with RTLD_DEEPBIND, so their clock reads bind to the C library.
    if (function_exists('unixtojd') && in_array($column, ['frozen', 'travel', 'fractional', 'faketime', 'shared_frozen'], true)
        && unixtojd() !== unixtojd(FROZEN_AT)) {
        if ($column !== 'faketime') {
            fail("column $column: unixtojd() does not answer at the mocked instant");
        }
        $notes['#unfaked:unixtojd()'] = 1;
    }
    $year = (int) date('Y');
    $now = time();
    switch ($column) {
        case 'frozen':
        case 'faketime':
        case 'shared_frozen':
            if ($now !== FROZEN_AT || (new DateTime())->getTimestamp() !== FROZEN_AT) {
                fail("column $column: the clock is not frozen at " . FROZEN_AT . " (time() = $now)");
            }
            break;
        case 'travel':
        case 'fractional':
            $a = microtime(true);
            usleep(20000);
            $b = microtime(true);
            $least = $column === 'travel' ? 0.15 : 0.04;
            if ($year !== 2012 || $b - $a < $least || $b - $a > 25 * $least) {
                fail("column $column: the clock does not run at its speed from 2012 ($a .. $b)");
            }
            break;
        default:
            if ($year < 2024) {
                fail("column $column: the clock is not real (year $year)");
            }
    }
    $notes['#php'] = PHP_VERSION . (PHP_ZTS ? ' ZTS' : ' NTS');
    return $notes;
}

// One timing function per reader, the reader written out in the loop's body, so each iteration
// costs the loop, the call and nothing else. Index 0 is the empty loop.
function compile_readers(string $clock): array
{
    $fns = [];
    $bodies = [''];
    foreach (readers() as [$expr]) {
        $bodies[] = "$expr;";
    }
    foreach ($bodies as $k => $body) {
        $name = "bench_loop_$k";
        eval("function $name(\$n, \$zone) { \$t = $clock(true); "
            . "for (\$i = 0; \$i < \$n; ++\$i) { $body } return $clock(true) - \$t; }");
        $fns[$k] = $name;
    }
    return $fns;
}

// The iteration count that makes one call of `fn` last about `batch_ns`; the runs also warm it up.
function calibrate(string $fn, $zone, float $batch_ns): int
{
    $n = 16;
    while (($t = $fn($n, $zone)) < $batch_ns / 4) {
        $n *= 2;
    }
    return max(1, (int) ($n * $batch_ns / max($t, 1)));
}

// A column's process: reads a loop's index per line, times one batch of it and answers its ns per
// iteration, until its input ends.
function worker(string $column, float $batch_ms): void
{
    $notes = enter_column($column);
    // The host's monotonic clock, never the module's: its saved original where it substitutes one.
    $clock = function_exists('warpkit_orig_hrtime') ? 'warpkit_orig_hrtime' : 'hrtime';
    $t = $clock(true);
    usleep(20000);
    $slept = ($clock(true) - $t) / 1e6;
    if ($slept < 15 || $slept > 2000) {
        fail("column $column: $clock() does not follow real time ($slept ms over a 20 ms sleep)");
    }
    $zone = new DateTimeZone('Europe/Berlin');
    $fns = compile_readers($clock);
    $n = [];
    foreach ($fns as $k => $fn) {
        $n[$k] = calibrate($fn, $zone, $batch_ms * 1e6);
    }
    foreach ($notes as $key => $value) {
        fwrite(STDOUT, "$key\t$value\n");
    }
    fwrite(STDOUT, "ready\n");
    while (($line = fgets(STDIN)) !== false) {
        $k = (int) $line;
        fwrite(STDOUT, sprintf("%.4f\n", $fns[$k]($n[$k], $zone) / $n[$k]));
    }
}

// ---- the coordinator ---------------------------------------------------------------------------

// Starts `argv` (one argument per line of `file`) with pipes to its input and output; reads its
// lines up to "ready" and returns [process, input, output, notes].
function start(string $file, string $cpu): array
{
    $argv = str_replace('@CPU@', $cpu, file($file, FILE_IGNORE_NEW_LINES));
    $proc = proc_open($argv, [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => STDERR], $pipes);
    if (!is_resource($proc)) {
        fail("cannot start " . implode(' ', $argv));
    }
    $notes = [];
    while (($line = fgets($pipes[1])) !== false && rtrim($line) !== 'ready') {
        $parts = explode("\t", rtrim($line, "\n"), 2);
        if (count($parts) === 2) {
            $notes[$parts[0]] = $parts[1];
        }
    }
    if ($line === false) {
        fclose($pipes[0]);
        fclose($pipes[1]);
        $status = proc_close($proc);
        fail(sprintf("%s: the process ended before it was ready (exit status %d%s)", $file, $status,
            $status === 139 || $status === -1 ? ', a crash' : ''));
    }
    return [$proc, $pipes[0], $pipes[1], $notes];
}

function ask(array $worker, string $what, string $file): float
{
    fwrite($worker[1], "$what\n");
    $line = fgets($worker[2]);
    if ($line === false || !is_numeric(trim($line))) {
        fail("$file: no answer to '$what'");
    }
    return (float) $line;
}

function stop(array $worker): void
{
    fclose($worker[1]);
    fclose($worker[2]);
    proc_close($worker[0]);
}

// Of the CPUs in `allowed`, the one that was idle the longest over a short look at /proc/stat.
function idlest_cpu(array $allowed): string
{
    $idle = function (): array {
        $out = [];
        foreach (file('/proc/stat') as $line) {
            if (preg_match('/^cpu(\d+) +(.*)/', $line, $m)) {
                $f = array_map('intval', preg_split('/ +/', trim($m[2])));
                $out[$m[1]] = $f[3] + ($f[4] ?? 0);   // idle + iowait
            }
        }
        return $out;
    };
    $before = $idle();
    usleep(300000);
    $after = $idle();
    $best = null;
    foreach ($allowed as $cpu) {
        $d = ($after[$cpu] ?? 0) - ($before[$cpu] ?? 0);
        if ($best === null || $d >= $best[1]) {
            $best = [$cpu, $d];
        }
    }
    return (string) $best[0];
}

function write_cells(string $file, array $cells): void
{
    $text = '';
    foreach ($cells as $key => $value) {
        $text .= "$key\t$value\n";
    }
    file_put_contents($file, $text);
}

// Runs every round. DIR holds cmd.<column> for each column and, when the empty request can be
// timed, request.cmd.host and request.cmd.module; results go to DIR/results.
function run(string $dir, int $rounds, int $passes, int $request_batches, string $cpus): void
{
    // $cpus: "none", one CPU, or "auto:LIST" to take the idlest CPU of LIST afresh each round.
    $allowed = strpos($cpus, 'auto:') === 0 ? explode(',', substr($cpus, 5)) : null;
    $columns = array_keys(COLUMNS);
    $labels = array_keys(readers());
    $loops = count($labels) + 1;
    @mkdir("$dir/results");
    for ($r = 0; $r < $rounds; $r++) {
        // Fresh processes each round, started one after the other so their calibrations do not
        // share the CPU; then every batch of a loop in all columns back to back, in an order that
        // turns with each loop and pass.
        $cpu = $allowed ? idlest_cpu($allowed) : $cpus;
        $workers = [];
        foreach ($columns as $column) {
            $workers[$column] = start("$dir/cmd.$column", $cpu);
        }
        $best = array_fill_keys($columns, array_fill(0, $loops, INF));
        $raw = '';   // every batch: pass, loop, column, ns per iteration
        for ($p = 0; $p < $passes; $p++) {
            for ($k = 0; $k < $loops; $k++) {
                $count = count($columns);
                for ($i = 0; $i < $count; $i++) {
                    $column = $columns[($i + $k + $p + $r) % $count];
                    $ns = ask($workers[$column], (string) $k, "cmd.$column");
                    $best[$column][$k] = min($best[$column][$k], $ns);
                    $raw .= "$p\t$k\t$column\t$ns\n";
                }
            }
        }
        file_put_contents("$dir/results/batches.$r", $raw);
        foreach ($columns as $column) {
            $cells = [];
            foreach ($labels as $i => $label) {
                $cells[$label] = sprintf('%.3f', $best[$column][$i + 1] - $best[$column][0]);
            }
            $cells['#empty'] = sprintf('%.3f', $best[$column][0]);
            $cells['#passes'] = $passes;
            write_cells("$dir/results/$column.$r", $cells + $workers[$column][3]);
            stop($workers[$column]);
        }
        if (is_file("$dir/request.cmd.host")) {
            $kinds = is_file("$dir/request.cmd.token") ? ['host', 'module', 'token'] : ['host', 'module'];
            $programs = [];
            foreach ($kinds as $kind) {
                $programs[$kind] = start("$dir/request.cmd.$kind", $cpu);
            }
            $us = array_fill_keys($kinds, INF);
            $raw = '';
            for ($b = 0; $b < $request_batches; $b++) {
                foreach ($b % 2 ? array_reverse($kinds) : $kinds as $kind) {
                    $value = ask($programs[$kind], 'batch', "request.cmd.$kind");
                    $us[$kind] = min($us[$kind], $value);
                    $raw .= "$b\t$kind\t$value\n";
                }
            }
            file_put_contents("$dir/results/request_batches.$r", $raw);
            foreach ($kinds as $kind) {
                write_cells("$dir/results/request.$kind.$r",
                    ['us' => sprintf('%.4f', $us[$kind])] + $programs[$kind][3]);
                stop($programs[$kind]);
            }
        }
        fwrite(STDERR, sprintf("round %d of %d done%s\n", $r + 1, $rounds,
            $cpus === 'none' ? '' : " on CPU $cpu"));
    }
}

// ---- the table ---------------------------------------------------------------------------------

function read_rounds(string $dir, string $prefix): array
{
    $rounds = [];
    foreach (glob("$dir/$prefix.*") as $file) {
        $cells = [];
        foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
            [$key, $value] = explode("\t", $line, 2);
            $cells[$key] = $value;
        }
        $rounds[] = $cells;
    }
    return $rounds;
}

// The best (lowest) value of each key over the rounds.
function best_of(array $rounds): array
{
    $best = [];
    foreach ($rounds as $cells) {
        foreach ($cells as $key => $value) {
            if (is_numeric($value)) {
                $best[$key] = isset($best[$key]) ? min($best[$key], (float) $value) : (float) $value;
            } else {
                $best[$key] = $value;
            }
        }
    }
    return $best;
}

// How far the second-best round lies above the best, the median over the readers: how firmly the
// best of the rounds stands.
function spread(array $rounds): float
{
    if (count($rounds) < 2) {
        return 0.0;
    }
    $spreads = [];
    foreach (array_keys(readers()) as $label) {
        $values = array_map(function ($cells) use ($label) { return (float) $cells[$label]; }, $rounds);
        sort($values);
        if ($values[0] > 0) {
            $spreads[] = $values[1] / $values[0] - 1;
        }
    }
    sort($spreads);
    return $spreads ? $spreads[intdiv(count($spreads), 2)] : 0.0;
}

// The ratio of each column to the host alone from batches timed side by side: for every pass of
// a reader, its per-call time in the column (the round's best empty loop of that column taken off)
// over the host alone's in the same pass, counting only the passes in which both batches ran at
// most QUIET over their column's best (a loaded machine has slow spells, and a spell does not slow
// every kind of code alike). Returns [column][label] => [median, half the interquartile range
// relative to the median, number of such passes]; fewer than MIN_QUIET passes give the ratio of
// the best times instead, and 0 passes.
const QUIET = 1.08;
const MIN_QUIET = 5;

function paired_ratios(string $dir, array $best): array
{
    $labels = array_keys(readers());
    $pairs = [];
    foreach (glob("$dir/batches.*") as $file) {
        $t = [];
        $empty = [];
        foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
            [$p, $k, $column, $ns] = explode("\t", $line);
            $t[$column][(int) $k][(int) $p] = (float) $ns;
        }
        foreach ($t as $column => $loops) {
            $empty[$column] = min($loops[0]);
        }
        foreach ($t as $column => $loops) {
            if ($column === 'host') {
                continue;
            }
            $base = baseline($column);
            foreach ($labels as $i => $label) {
                foreach ($loops[$i + 1] as $p => $ns) {
                    $x = $ns - $empty[$column];
                    $h = ($t[$base][$i + 1][$p] ?? INF) - $empty[$base];
                    if ($x <= QUIET * $best[$column][$label] && $h <= QUIET * $best[$base][$label] && $h > 0) {
                        $pairs[$column][$label][] = $x / $h;
                    }
                }
            }
        }
    }
    $out = [];
    foreach (array_diff(array_keys(COLUMNS), ['host']) as $column) {
        foreach ($labels as $label) {
            $values = $pairs[$column][$label] ?? [];
            $n = count($values);
            if ($n < MIN_QUIET) {
                $out[$column][$label] = [$best[$column][$label] / $best[baseline($column)][$label], 0.0, 0];
                continue;
            }
            sort($values);
            $q = function (float $f) use ($values, $n) { return $values[(int) round($f * ($n - 1))]; };
            $median = median($values);
            $out[$column][$label] = [$median, ($q(0.75) - $q(0.25)) / 2 / $median, $n];
        }
    }
    return $out;
}

function median(array $values): float
{
    sort($values);
    $n = count($values);
    return $n ? ($values[intdiv($n - 1, 2)] + $values[intdiv($n, 2)]) / 2 : NAN;
}

function table(string $dir, string $host_label): void
{
    $best = [];
    $spread = [];
    $round_count = 0;
    foreach (array_keys(COLUMNS) as $column) {
        $rounds = read_rounds($dir, $column);
        if (!$rounds) {
            fail("no rounds of column $column in $dir");
        }
        $round_count = count($rounds);
        $best[$column] = best_of($rounds);
        $spread[$column] = spread($rounds);
    }
    $paired = paired_ratios($dir, $best);
    $w = 50;
    $php = $best['host']['#php'] ?? '?';
    printf("warpkit clock readers on %s (PHP %s), Europe/Berlin\n", $host_label, $php);
    printf("cell: ns per call, the best of %d rounds, the empty loop's cost taken off (ns per iteration:",
        $round_count);
    foreach (array_keys(COLUMNS) as $column) {
        printf(" %s %.1f", $column, $best[$column]['#empty']);
    }
    printf("),\n  then its ratio to the host alone (\"shared, real\": to \"module, real\"): the median ratio of"
        . " batches timed side by side,\n  over the passes in which both ran at most %.0f%% over their best;"
        . " * = misses its target\n", 100 * (QUIET - 1));
    printf("targets: module loaded, real clock <= 1.03x the host alone; frozen and travel x10 <= 1.10x, travel x2.5 <= 1.15x, "
        . "<= 1.05x for an absolute text;\n  the shared clock on and real <= 1.02x the module on the real clock;"
        . " followed while frozen as frozen;\n  an empty request <= %.1f µs slower with the module\n\n",
        REQUEST_TARGET_US);
    printf("%-{$w}s %7s", 'reader', 'host');
    foreach (array_diff_key(COLUMNS, ['host' => 1]) as $name) {
        printf(" | %-14s", $name);
    }
    printf(" | %s\n", 'target real/mocked');
    $misses = [];
    $unfaked = [];
    $noise = [];
    $quiet_counts = [];
    $few_quiet = false;
    foreach (readers() as $label => [, $kind]) {
        printf("%-{$w}s %7.1f", $label, $best['host'][$label]);
        foreach (array_diff(array_keys(COLUMNS), ['host']) as $column) {
            $ns = $best[$column][$label];
            [$ratio, $halfiqr, $quiet] = $paired[$column][$label];
            $noise[$column][] = $halfiqr;
            $quiet_counts[$column][] = $quiet;
            $target = target($column, $kind);
            $miss = $target !== null && $ratio > $target;
            if ($miss) {
                $misses[] = sprintf("%s, %s%s: %.3fx > %.2fx%s", $label, COLUMNS[$column],
                    baseline($column) === 'host' ? '' : ' (to ' . COLUMNS[baseline($column)] . ')', $ratio, $target,
                    $ratio - $target <= 2 * $halfiqr * $ratio ? sprintf(' (within its noise, ±%.1f%%)',
                        100 * $halfiqr) : '');
            }
            $mark = $miss ? '*' : ' ';
            if ($quiet === 0) {
                $mark = $miss ? '!' : '?';
                $few_quiet = true;
            }
            if ($column === 'faketime' && isset($best['faketime']["#unfaked:$label"])) {
                $mark = '~';
                $unfaked[] = $label;
            }
            printf(" | %7.1f %5.3f%s", $ns, $ratio, $mark);
        }
        printf(" | <=%.2f / <=%.2f\n", target('real', $kind), target('frozen', $kind));
    }
    if ($few_quiet) {
        printf("? (! when it misses): fewer than %d quiet passes, the ratio is that of the best times\n",
            MIN_QUIET);
    }
    if ($unfaked) {
        printf("~ libfaketime does not reach %s on this host: its ext/calendar is a shared module, loaded "
            . "with RTLD_DEEPBIND,\n  so the call reads the real clock\n", implode(', ', $unfaked));
    }

    printf("\n");
    $requests = request_figures($dir);
    if ($requests) {
        [$host, $module, $delta, $n, $how, $rounds] = $requests;
        $miss = $delta > REQUEST_TARGET_US;
        if ($miss) {
            $misses[] = sprintf("empty request: %+.2f µs > +%.2f µs", $delta, REQUEST_TARGET_US);
        }
        printf("empty request, µs per request (%s; best batch of %d requests over %d rounds; the\n"
            . "  difference is the median of the differences of batches run side by side):\n",
            $how, $n, $rounds);
        printf("  host alone %.2f | module loaded %.2f | difference %+.2f%s | target <= +%.2f\n",
            $host, $module, $delta, $miss ? '*' : '', REQUEST_TARGET_US);
        $token = token_figures($dir);
        if ($token) {
            printf("  carrying a request clock token (verified, the request on its frozen clock) %.2f |"
                . " difference to the module without one %+.2f\n", $token[0], $token[1]);
        }
    } else {
        $why = @file_get_contents("$dir/request.unavailable");
        printf("empty request: not measured on this host%s\n", $why ? ' (' . trim($why) . ')' : '');
    }

    $passes = count(glob("$dir/batches.*")) * (int) ($best['host']['#passes'] ?? 0);
    printf("\nnoise, median over the readers: half the interquartile range of the side-by-side ratios:");
    foreach ($noise as $column => $values) {
        printf(" %s ±%.1f%%", $column, 100 * median($values));
    }
    printf(";\n  quiet passes of the %d:", $passes);
    foreach ($quiet_counts as $column => $values) {
        printf(" %s %d", $column, median($values));
    }
    printf(";\n  second-best round over the best:");
    foreach ($spread as $column => $value) {
        printf(" %s %+.1f%%", $column, 100 * $value);
    }
    printf("\n\n%s\n", $misses ? "misses:\n  " . implode("\n  ", $misses) : 'every cell meets its target');
}

// [host µs, module µs, paired difference µs, requests per batch, how, rounds], or null.
function request_figures(string $dir): ?array
{
    $host = best_of(read_rounds($dir, 'request.host'));
    $module = best_of(read_rounds($dir, 'request.module'));
    if (!isset($host['us'], $module['us'])) {
        return null;
    }
    return [$host['us'], $module['us'], median(paired_deltas($dir, 'module', 'host')), (int) $host['n'], $host['how'],
        count(read_rounds($dir, 'request.host'))];
}

// [token µs, paired difference to the module alone µs], or null where it was not timed.
function token_figures(string $dir): ?array
{
    $token = best_of(read_rounds($dir, 'request.token'));
    if (!isset($token['us'])) {
        return null;
    }
    return [$token['us'], median(paired_deltas($dir, 'token', 'module'))];
}

// The differences $a - $b of the empty-request batches run side by side, over every round.
function paired_deltas(string $dir, string $a, string $b): array
{
    $deltas = [];
    foreach (glob("$dir/request_batches.*") as $file) {
        $us = [];
        foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
            [$batch, $kind, $value] = explode("\t", $line);
            $us[(int) $batch][$kind] = (float) $value;
        }
        foreach ($us as $pair) {
            if (isset($pair[$a], $pair[$b])) {
                $deltas[] = $pair[$a] - $pair[$b];
            }
        }
    }
    return $deltas;
}

// ---- the chart's summary -----------------------------------------------------------------------

// Each round on its own: a reader's figure in a round is its best pass, less the round's best empty
// loop of that column, and its ratio the figure over the host alone's of the same round (the
// batches of a pass run side by side). Over the rounds: the median figure, and the median ratio
// with its quartiles (the spread). Prints the table and writes TSV (one line per reader: label,
// host ns, then per column: median ns, ratio, first and third quartile) for bench/chart.sh.
function summary(string $dir, string $host_label, string $tsv): void
{
    $labels = array_keys(readers());
    $columns = array_keys(COLUMNS);
    $ns = [];      // [column][label][] per round
    $ratio = [];   // [column][label][] per round
    $rounds = glob("$dir/batches.*");
    foreach ($rounds as $file) {
        $best = [];
        foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
            [, $k, $column, $v] = explode("\t", $line);
            $best[$column][(int) $k] = min($best[$column][(int) $k] ?? INF, (float) $v);
        }
        foreach ($labels as $i => $label) {
            $host = $best['host'][$i + 1] - $best['host'][0];
            foreach ($columns as $column) {
                $x = $best[$column][$i + 1] - $best[$column][0];
                $ns[$column][$label][] = $x;
                if ($column !== 'host' && $host > 0) {
                    $ratio[$column][$label][] = $x / $host;
                }
            }
        }
    }
    $quartile = function (array $v, float $f): float {
        sort($v);
        return $v[(int) round($f * (count($v) - 1))];
    };
    $php = best_of(read_rounds($dir, 'host'))['#php'] ?? '?';
    printf("warpkit clock readers on %s (PHP %s): %d rounds, each its best pass; median ns per call "
        . "(the empty loop's cost taken off),\n  then the median ratio to the host alone of the same round "
        . "and, in brackets, its first and third quartile over the rounds\n\n", $host_label, $php, count($rounds));
    printf("%-26s %7s", 'reader', 'host');
    foreach (array_diff($columns, ['host']) as $column) {
        printf(" | %-22s", COLUMNS[$column]);
    }
    printf("\n");
    $out = "# reader\thost_ns";
    foreach (array_diff($columns, ['host']) as $column) {
        $out .= "\t{$column}_ns\t$column\t{$column}_q1\t{$column}_q3";
    }
    $out .= "\n";
    foreach ($labels as $label) {
        $host = median($ns['host'][$label]);
        printf("%-26s %7.1f", $label, $host);
        $out .= sprintf("%s\t%.2f", str_replace("\t", ' ', $label), $host);
        foreach (array_diff($columns, ['host']) as $column) {
            $r = $ratio[$column][$label];
            $m = median($r);
            $q1 = $quartile($r, 0.25);
            $q3 = $quartile($r, 0.75);
            printf(" | %6.1f %5.3f (%5.3f-%5.3f)", median($ns[$column][$label]), $m, $q1, $q3);
            $out .= sprintf("\t%.2f\t%.4f\t%.4f\t%.4f", median($ns[$column][$label]), $m, $q1, $q3);
        }
        printf("\n");
        $out .= "\n";
    }
    file_put_contents($tsv, $out);
}

$mode = $argv[1] ?? '';
if ($mode === 'worker') {
    worker($argv[2] ?? 'host', (float) ($argv[3] ?? 3));
} elseif ($mode === 'run') {
    run($argv[2], (int) $argv[3], (int) $argv[4], (int) $argv[5], $argv[6]);
    table("$argv[2]/results", $argv[7] ?? '?');
} elseif ($mode === 'table') {
    table($argv[2] ?? '.', $argv[3] ?? '?');
} elseif ($mode === 'summary') {
    summary($argv[2], $argv[3], $argv[4]);
} else {
    fail('usage: readers.php worker COLUMN BATCH_MS | run DIR ROUNDS PASSES REQUEST_BATCHES CPUS HOST_LABEL'
        . ' | table DIR HOST_LABEL | summary DIR HOST_LABEL TSV');
}
