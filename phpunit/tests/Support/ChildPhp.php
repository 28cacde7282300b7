<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Support;

/** Runs PHP in a fresh engine with this engine's command-line settings (-n, -d, -c). */
final class ChildPhp
{
    /** @return list<string>|null the binary and its settings, null where they cannot be read */
    public static function command(): ?array
    {
        $cmdline = @file_get_contents('/proc/self/cmdline');
        if ($cmdline === false || $cmdline === '') {
            return null;
        }
        $args = explode("\0", rtrim($cmdline, "\0"));
        $command = [PHP_BINARY];
        for ($i = 1; $i < count($args); $i++) {
            $arg = $args[$i];
            if ($arg === '-n') {
                $command[] = $arg;
            } elseif ($arg === '-d' || $arg === '-c') {
                array_push($command, $arg, $args[++$i] ?? '');
            } elseif (strncmp($arg, '-d', 2) === 0 || strncmp($arg, '-c', 2) === 0) {
                $command[] = $arg;
            } else {
                break;  // the script
            }
        }
        return $command;
    }

    /**
     * This PHPUnit's script and the option that keeps it from writing a result cache (renamed in
     * PHPUnit 13, whose old name is deprecated), for the arguments of run() and start().
     *
     * @return list<string>
     */
    public static function phpunit(): array
    {
        $major = (int) \PHPUnit\Runner\Version::series();
        return [$_SERVER['SCRIPT_FILENAME'] ?? 'phpunit', $major >= 13 ? '--do-not-record-test-run-history' : '--do-not-cache-result'];
    }

    /**
     * Runs the arguments (a script and its own arguments) in a fresh engine.
     *
     * @param list<string> $arguments
     * @return array{int, string} exit code, and what it printed (stderr included)
     */
    public static function run(array $arguments): array
    {
        $command = self::command();
        if ($command === null) {
            throw new \RuntimeException('this engine\'s command line cannot be read (no /proc/self/cmdline)');
        }
        $line = implode(' ', array_map('escapeshellarg', array_merge($command, $arguments))) . ' 2>&1';
        exec($line, $output, $code);
        return [$code, implode("\n", $output)];
    }

    /**
     * Starts the arguments in a fresh engine, with no shell between (a signal reaches PHP itself).
     *
     * @param list<string> $arguments
     * @return array{resource, resource} the process, and a pipe of what it prints (stderr included)
     */
    public static function start(array $arguments): array
    {
        $command = self::command();
        if ($command === null) {
            throw new \RuntimeException('this engine\'s command line cannot be read (no /proc/self/cmdline)');
        }
        $process = proc_open(array_merge($command, $arguments), [0 => ['file', '/dev/null', 'r'], 1 => ['pipe', 'w'], 2 => ['redirect', 1]], $pipes);
        if ($process === false) {
            throw new \RuntimeException('could not start ' . PHP_BINARY);
        }
        return [$process, $pipes[1]];
    }

    /** Runs PHP code in a fresh engine; returns what it printed. */
    public static function runCode(string $code): string
    {
        $file = tempnam(sys_get_temp_dir(), 'warpkit-phpunit-child-');
        file_put_contents($file, $code);
        try {
            [, $output] = self::run([$file]);
        } finally {
            unlink($file);
        }
        return $output;
    }
}
