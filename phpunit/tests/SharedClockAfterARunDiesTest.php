<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\SharedFreeze;
use Warpkit\PHPUnit\Tests\Support\ChildPhp;
use Warpkit\PHPUnit\Tests\Support\SharedClockFolder;

/**
 * A run that dies in a #[SharedFreeze] test (tests/fixtures/dying, in a PHPUnit of its own) never
 * reaches the helper's after-test return: the module's return at the request's end, and the
 * state's expiry, are what leave the followers on the real clock.
 */
final class SharedClockAfterARunDiesTest extends TestCase
{
    private string $folder;
    private string $file;

    protected function setUp(): void
    {
        $folder = SharedClockFolder::create();
        if ($folder === null) {
            self::fail('no folder for a shared clock file that followers trust (/run, $HOME or the checkout)');
        }
        $this->folder = $folder;
        $this->file = "$folder/clock";
        putenv(SharedClockFolder::ENV . "=$this->file");
    }

    protected function tearDown(): void
    {
        putenv(SharedClockFolder::ENV);
        SharedClockFolder::remove($this->folder);
    }

    /** @return iterable<string, array{string, string}> */
    public static function deaths(): iterable
    {
        yield 'memory exhausted' => ['testExhaustsMemory', 'Allowed memory size'];
        yield 'the time limit' => ['testRunsOutOfTime', 'Maximum execution time'];
        yield 'exit()' => ['testExits', ''];
    }

    /** @dataProvider deaths */
    #[DataProvider('deaths')]
    public function testARunThatDiesLeavesTheSharedClockRealAtOnce(string $test, string $message): void
    {
        [, $output] = ChildPhp::run($this->fixture($test));

        $written = self::writtenGeneration($output);
        self::assertStringContainsString($message, $output);
        $state = warpkit_shared_state($this->file);
        self::assertSame(['followed', 'real', null], [$state['status'], $state['mode'], $state['expires_sec']], "PHPUnit printed:\n$output");
        self::assertGreaterThan($written, $state['generation'], 'the state the run wrote was replaced');
    }

    public function testARunKilledOutrightLeavesAStateThatExpiresAfterTheDefault(): void
    {
        [$state, $before, $after, $written] = $this->killedIn('testWaitsToBeKilled');

        // Still frozen: nothing ran after the kill, and the expiry is minutes away.
        self::assertSame(['followed', 'frozen', false, $written], [$state['status'], $state['mode'], $state['expired'], $state['generation']]);
        self::assertGreaterThanOrEqual((int) $before + SharedFreeze::EXPIRES_IN, $state['expires_sec']);
        self::assertLessThanOrEqual((int) ceil($after) + SharedFreeze::EXPIRES_IN, $state['expires_sec']);
    }

    public function testAKilledRunsStateExpiresAndFollowersAnswerTheRealClock(): void
    {
        [$state, $before, $after] = $this->killedIn('testWaitsToBeKilledWithAShortExpiry');
        self::assertGreaterThanOrEqual((int) $before + 1, $state['expires_sec']);
        self::assertLessThanOrEqual((int) ceil($after) + 1, $state['expires_sec']);

        // Past the expiry (a whole second after the one it is in).
        while (self::realNow() < $state['expires_sec'] + 1) {
            usleep(50000);
        }
        $state = warpkit_shared_state($this->file);
        self::assertSame(['followed', 'real', true], [$state['status'], $state['mode'], $state['expired']]);
        self::assertEqualsWithDelta(self::realNow(), $state['now_sec'] + $state['now_usec'] / 1e6, 1.0);
    }

    /**
     * Runs the fixture's test until it says it froze the shared clock, then kills it (SIGKILL).
     *
     * @return array{array<string, mixed>, float, float, int} the state after, the real instants
     *     before the run and after the kill, and the generation the run wrote
     */
    private function killedIn(string $test): array
    {
        $before = self::realNow();
        [$process, $pipe] = ChildPhp::start($this->fixture($test));
        $output = '';
        try {
            for ($waited = 0; $waited < 60 && !str_contains($output, 'shared clock:') && !feof($pipe); $waited++) {
                $read = [$pipe];
                $none = null;
                if (stream_select($read, $none, $none, 1) === 1) {
                    $output .= (string) fread($pipe, 8192);
                }
            }
            // The rest of the line, should the select have cut it.
            while (!preg_match('/shared clock: .*\n/', $output) && !feof($pipe)) {
                $output .= (string) fgets($pipe);
            }
        } finally {
            proc_terminate($process, 9);
            fclose($pipe);
            proc_close($process);
        }
        $after = self::realNow();
        return [warpkit_shared_state($this->file), $before, $after, self::writtenGeneration($output)];
    }

    /** @return list<string> */
    private function fixture(string $test): array
    {
        return [
            ...ChildPhp::phpunit(),
            '--configuration', __DIR__ . '/fixtures/dying/phpunit.xml',
            '--filter', "/::$test\$/",
        ];
    }

    /** The generation of the frozen state the fixture's test reported, failing where it did not. */
    private static function writtenGeneration(string $output): int
    {
        self::assertMatchesRegularExpression('/^shared clock: mode=frozen generation=\d+$/m', $output, 'the fixture froze the shared clock');
        preg_match('/^shared clock: mode=frozen generation=(\d+)$/m', $output, $m);
        return (int) $m[1];
    }

    private static function realNow(): float
    {
        return (float) (new \WarpkitOrigDateTimeImmutable())->format('U.u');
    }
}
