<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Frameworks;

use PHPUnit\Framework\TestCase;
use Symfony\Bridge\PhpUnit\ClockMock;
use Warpkit\PHPUnit\MocksClock;
use Warpkit\PHPUnit\Tests\fixtures\symfony\Billing\Invoice;

/**
 * Symfony's PHPUnit bridge's ClockMock beside warpkit (Debian: php-symfony-phpunit-bridge), by its
 * own API; with #[TimeSensitive] and the bridge's extension: fixtures/symfony.
 */
final class SymfonyClockMockTest extends TestCase
{
    use MocksClock;

    protected function setUp(): void
    {
        if (!class_exists(ClockMock::class)) {
            self::markTestSkipped('Symfony\'s PHPUnit bridge is not installed (Debian: php-symfony-phpunit-bridge)');
        }
        ClockMock::register(Invoice::class);
    }

    protected function tearDown(): void
    {
        if (class_exists(ClockMock::class)) {
            ClockMock::withClockMock(false);
        }
    }

    /** @param array<string, string> $shown */
    private static function assertShows(string $mocked, string $warpkit, array $shown): void
    {
        self::assertSame(['time()' => $mocked, 'date()' => $mocked, 'microtime()' => $mocked, '\time()' => $warpkit, 'new DateTime()' => $warpkit], $shown);
    }

    public function testInTheNamespaceItMocksClockMockWinsForItsFunctionsAndWarpkitForTheRest(): void
    {
        // Off, its functions hand over to PHP's own: warpkit's.
        $this->freezeClock('2012-03-04 05:06:07');
        self::assertShows('2012-03-04 05:06:07', '2012-03-04 05:06:07', Invoice::readers());

        // On, it keeps the instant it was turned on at (what warpkit showed then), whatever warpkit does next.
        ClockMock::withClockMock(true);
        $this->travelClock('2030-01-01 00:00:00');
        self::assertShows('2012-03-04 05:06:07', '2030-01-01 00:00:00', Invoice::readers());

        // Its sleep() moves its own clock alone.
        Invoice::wait(90);
        self::assertShows('2012-03-04 05:07:37', '2030-01-01 00:00:00', Invoice::readers());

        // Given warpkit's instant, the two agree; outside the namespace only warpkit counts.
        $this->freezeClock('2020-02-29 12:00:00');
        ClockMock::withClockMock(time());
        self::assertShows('2020-02-29 12:00:00', '2020-02-29 12:00:00', Invoice::readers());
        self::assertSame('2020-02-29 12:00:00', date('Y-m-d H:i:s'));

        ClockMock::withClockMock(false);
        $this->travelClock('2040-01-01 00:00:00');
        $this->scaleClock(0);
        self::assertShows('2040-01-01 00:00:00', '2040-01-01 00:00:00', Invoice::readers());
    }
}
