<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Tests\Support\ChildPhp;

final class RealClockAfterEveryOutcomeTest extends TestCase
{
    public function testATestThatEndsBadlyLeavesTheNextOneOnTheRealClock(): void
    {
        $log = tempnam(sys_get_temp_dir(), 'warpkit-junit-');
        try {
            [$code, $output] = ChildPhp::run([
                $_SERVER['SCRIPT_FILENAME'] ?? 'phpunit',
                '--configuration', __DIR__ . '/fixtures/outcomes/phpunit.xml',
                '--log-junit', $log,
            ]);
            $xml = new \DOMDocument();
            self::assertTrue(@$xml->load($log), "no JUnit log; PHPUnit printed:\n$output");
        } finally {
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

        self::assertSame([
            'FailsWhileFrozen::testFails' => 'failure PHPUnit\Framework\AssertionFailedError',
            'CheckedAfterFailure::testTheClockIsReal' => 'passed',
            'ThrowsWhileTravelling::testThrows' => 'error RuntimeException',
            'CheckedAfterError::testTheClockIsReal' => 'passed',
            'SkippedWhileScaled::testIsSkipped' => 'skipped',
            'CheckedAfterSkip::testTheClockIsReal' => 'passed',
            'FailsInTearDownWhileFrozen::testPasses' => 'error LogicException',
            'CheckedAfterTearDown::testTheClockIsReal' => 'passed',
        ], $outcomes, "PHPUnit printed:\n$output");
        self::assertSame(2, $code, 'PHPUnit\'s exit code for failures and errors');
    }
}
