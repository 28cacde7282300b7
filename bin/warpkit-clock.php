<?php
// SPDX-License-Identifier: BSD-3-Clause
// The shared clock from a shell, a Makefile or a test driver: see bin/warpkit-clock and
// docs/shared-clock.md. Exit status: 0 done, 1 refused, 2 usage or no module.

declare(strict_types=1);

ini_set('display_errors', 'stderr');
// The module's warnings say why a control was refused: one line each, without the PHP dressing.
set_error_handler(function (int $type, string $message): bool {
    fwrite(STDERR, 'warpkit-clock: ' . preg_replace('/^[\w:]+\(\): /', '', $message) . "\n");
    return true;
});

function warpkit_clock_fail(string $message, int $status = 2): void
{
    fwrite(STDERR, "warpkit-clock: $message\n");
    exit($status);
}

function warpkit_clock_usage(): void
{
    warpkit_clock_fail("usage: warpkit-clock [--file FILE] freeze INSTANT | travel INSTANT | scale K | return | show [--json]\n"
        . "  INSTANT: @seconds[.micro], or a date text as new DateTimeImmutable() reads it (a relative one from the shared clock's instant)");
}

// @seconds[.micro], or a date text read at the shared clock's instant now.
function warpkit_clock_instant(string $text, ?string $file)
{
    if (preg_match('/^@(-?\d+)(?:\.(\d{1,6}))?$/', $text, $m)) {
        if (!isset($m[2])) {
            return (int) $m[1];
        }
        $at = DateTimeImmutable::createFromFormat('U.u', $m[1] . '.' . str_pad($m[2], 6, '0'));
        if ($at === false) {
            warpkit_clock_fail("not an instant: $text");
        }
        return $at;
    }
    $state = warpkit_shared_state($file);
    $now = DateTimeImmutable::createFromFormat('U.u', sprintf('%d.%06d', $state['now_sec'], $state['now_usec']));
    // This process's own clock at the shared instant: "+1 day" counts from there.
    warpkit_freeze($now);
    try {
        return new DateTimeImmutable($text);
    } catch (Exception $e) {
        warpkit_clock_fail("not an instant: $text");
    } finally {
        warpkit_return();
    }
}

function warpkit_clock_at(int $sec, int $usec): string
{
    $at = DateTimeImmutable::createFromFormat('U.u', sprintf('%d.%06d', $sec, $usec));
    return $at->setTimezone(new DateTimeZone(date_default_timezone_get()))->format('Y-m-d\TH:i:s.uP')
        . sprintf(' @%d.%06d', $sec, $usec);
}

// The state as JSON, also for a PHP built without ext/json (the state is one flat array).
function warpkit_clock_json(array $s): string
{
    if (function_exists('json_encode')) {
        return json_encode($s, JSON_UNESCAPED_SLASHES);
    }
    $pairs = [];
    foreach ($s as $key => $value) {
        if (is_string($value)) {
            $value = '"' . preg_replace_callback('/[\x00-\x1f"\\\\]/', function ($m) {
                return $m[0] === '"' || $m[0] === '\\' ? '\\' . $m[0] : sprintf('\\u%04x', ord($m[0]));
            }, $value) . '"';
        } elseif ($value === null) {
            $value = 'null';
        } elseif (is_float($value)) {
            $value = var_export($value, true);
        }
        $pairs[] = "\"$key\":$value";
    }
    return '{' . implode(',', $pairs) . '}';
}

function warpkit_clock_line(array $s): string
{
    $at = fn (int $sec, int $usec) => sprintf('@%d.%06d', $sec, $usec);
    $line = "{$s['status']} {$s['mode']}";
    if ($s['status'] === 'refused') {
        $line .= ' reason="' . $s['reason'] . '"';
    } elseif ($s['mode'] === 'frozen') {
        $line .= ' ' . warpkit_clock_at($s['now_sec'], $s['now_usec']);
    } elseif ($s['mode'] === 'travel') {
        $line .= ' ' . warpkit_clock_at($s['now_sec'], $s['now_usec']) . " factor={$s['factor']}"
            . ' from=' . $at($s['sec'], $s['usec']) . ' since=' . $at($s['origin_sec'], $s['origin_usec']);
    }
    if ($s['status'] === 'followed') {
        $line .= " generation={$s['generation']}";
    }
    return "$line file={$s['file']}";
}

$args = array_slice($argv, 1);
$file = null;
if (isset($args[0]) && strpos($args[0], '--file=') === 0) {
    $file = substr($args[0], 7);
    array_shift($args);
} elseif (($args[0] ?? '') === '--file') {
    if (!isset($args[1])) {
        warpkit_clock_usage();
    }
    $file = $args[1];
    $args = array_slice($args, 2);
}
if (!extension_loaded('warpkit')) {
    warpkit_clock_fail('the warpkit module is not loaded in ' . PHP_BINARY
        . ': add extension=warpkit.so to its php.ini, or set PHP="php -d extension=/path/to/warpkit.so"');
}
if ($file !== null && $file !== '' && $file[0] !== '/') {
    $file = getcwd() . '/' . $file;
}
date_default_timezone_set(ini_get('date.timezone') ?: 'UTC');

$command = $args[0] ?? '';
$argument = $args[1] ?? null;
$count = count($args);
switch ($command) {
    case 'freeze':
    case 'travel':
        if ($count !== 2) {
            warpkit_clock_usage();
        }
        $control = $command === 'freeze' ? 'warpkit_shared_freeze' : 'warpkit_shared_travel';
        $done = $control(warpkit_clock_instant($argument, $file), $file);
        break;
    case 'scale':
        if ($count !== 2 || !is_numeric($argument) || (float) $argument < 0) {
            warpkit_clock_usage();
        }
        $done = warpkit_shared_scale(preg_match('/^\d+$/', $argument) ? (int) $argument : (float) $argument, $file);
        break;
    case 'return':
        if ($count !== 1) {
            warpkit_clock_usage();
        }
        $done = warpkit_shared_return($file);
        break;
    case 'show':
        $json = $count === 2 && $argument === '--json';
        if ($count !== 1 && !$json) {
            warpkit_clock_usage();
        }
        $state = warpkit_shared_state($file);
        echo $json ? warpkit_clock_json($state) : warpkit_clock_line($state), "\n";
        exit($state['status'] === 'refused' ? 1 : 0);
    default:
        warpkit_clock_usage();
}
exit($done ? 0 : 1);
