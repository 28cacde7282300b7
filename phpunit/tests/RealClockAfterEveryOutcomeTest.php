<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use PHPUnit\Runner\Version;
use Warpkit\PHPUnit\Tests\Support\ChildPhp;
use Warpkit\PHPUnit\Tests\Support\SharedClockFolder;

/** Runs fixture suites in a PHPUnit of their own and reads each test's outcome from its JUnit log. */
final class RealClockAfterEveryOutcomeTest extends TestCase
{
    /** @return iterable<string, array{string, array<string, string>}> */
    public static function suites(): iterable
    {
        yield 'MocksClock' => ['outcomes/phpunit.xml', [
            'FailsWhileFrozen::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
            'CheckedAfterFailure::testTheClockIsReal' => 'passed',
            'ThrowsWhileTravelling::testThrows' => 'error RuntimeException',
            'CheckedAfterError::testTheClockIsReal' => 'passed',
            'SkippedWhileScaled::testIsSkipped' => 'skipped',
            'CheckedAfterSkip::testTheClockIsReal' => 'passed',
            'FailsInTearDownWhileFrozen::testPasses' => 'error LogicException',
            'CheckedAfterTearDown::testTheClockIsReal' => 'passed',
            'FailsWhileSharedFrozen::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
            'CheckedAfterSharedFailure::testTheSharedClockIsReal' => 'passed',
        ]];
        $extension = [
            'FrozenWithoutTheTrait::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
            'FrozenWithoutTheTrait::testTheClockIsReal' => 'passed',
            'TravelsInTearDown::testPasses' => 'error LogicException',
            'TravelsInTearDown::testTheClockIsReal' => 'passed',
        ];
        if (class_exists(\Illuminate\Foundation\Testing\TestCase::class)) {
            yield 'InteractsWithWarpkit and Laravel\'s tearDown()' => ['laravel/phpunit.xml', [
                'TravelsAndFails::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
                'CheckedAfterFailure::testTheClockIsReal' => 'passed',
                'ThrowsInATravelCallback::testThrows' => 'error RuntimeException',
                'CheckedAfterError::testTheClockIsReal' => 'passed',
                'FreezesTimeAndPasses::testPasses' => 'passed',
                'CheckedAfterPass::testTheClockIsReal' => 'passed',
            ]];
        }
        if (class_exists(\Symfony\Bridge\PhpUnit\SymfonyExtension::class)) {
            yield 'MocksClock beside Symfony\'s #[TimeSensitive]' => ['symfony/phpunit.xml', [
                'TimeSensitiveAndFrozen::testClockMockHoldsTheTestsStartAndWarpkitTheFreeze' => 'passed',
                'TimeSensitiveAndFrozen::testGivenWarpkitsInstantTheyAgreeUntilClockMockSleeps' => 'passed',
                'TimeSensitiveAndFrozen::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
                'CheckedAfterTimeSensitive::testTheClockIsReal' => 'passed',
                'CheckedAfterTimeSensitive::testClockMockIsOffAndTheNamespaceReal' => 'passed',
            ]];
        }
        if (self::phpunitMajor() >= 10) {
            yield 'RealClockExtension' => ['extension/phpunit.xml', $extension + [
                'FreezesAfterClass::testPasses' => 'passed',
                'CheckedAfterClass::testTheClockIsReal' => 'passed',
            ]];
        } else {
            yield 'RealClockExtension' => ['extension/phpunit-9.xml', $extension];
        }
    }

    /**
     * @dataProvider suites
     * @param array<string, string> $expected
     */
    #[DataProvider('suites')]
    public function testATestThatEndsBadlyLeavesTheNextOneOnTheRealClock(string $configuration, array $expected): void
    {
        // The state file of the suite's shared-clock fixtures.
        $folder = SharedClockFolder::create();
        self::assertNotNull($folder, 'no folder for a shared clock file that followers trust (/run, $HOME or the checkout)');
        putenv(SharedClockFolder::ENV . "=$folder/clock");
        $log = tempnam(sys_get_temp_dir(), 'warpkit-junit-');
        try {
            [$code, $output] = ChildPhp::run([
                ...ChildPhp::phpunit(),
                '--configuration', __DIR__ . '/fixtures/' . $configuration,
                '--log-junit', $log,
            ]);
            $xml = new \DOMDocument();
            self::assertTrue(@$xml->load($log), "no JUnit log; PHPUnit printed:\n$output");
        } finally {
            putenv(SharedClockFolder::ENV);
            SharedClockFolder::remove($folder);
            unlink($log);
        }

        $outcomes = [];
        foreach ((new \DOMXPath($xml))->query('//testcase') as $case) {
            \assert($case instanceof \DOMElement);
            $outcome = 'passed';
            foreach (['failure', 'error', 'skipped'] as $kind) {
                $node = $case->getElementsByTagName($kind)->item(0);
                if ($node !== null) {
                    $outcome = $kind . ($node->getAttribute('type') !== '' ? ' ' . $node->getAttribute('type') : '');
                }
            }
            $outcomes[substr(strrchr($case->getAttribute('class'), '\\'), 1) . '::' . $case->getAttribute('name')] = $outcome;
        }

        self::assertSame($expected, $outcomes, "PHPUnit printed:\n$output");
        $errors = preg_grep('/^error/', $expected) !== [];
        self::assertSame($errors ? 2 : 1, $code, 'PHPUnit\'s exit code for ' . ($errors ? 'errors' : 'failures'));
    }

    private static function phpunitMajor(): int
    {
        return (int) Version::series();
    }
}
