<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Frameworks;

use PHPUnit\Framework\TestCase;
use Symfony\Component\Clock\Clock as SymfonyClock;
use Symfony\Component\Clock\MockClock;
use Symfony\Component\Clock\NativeClock;
use Symfony\Component\Clock\Test\ClockSensitiveTrait;
use Warpkit\PHPUnit\Clock;
use Warpkit\PHPUnit\MocksClock;

use function Symfony\Component\Clock\now;

// The trait exists only with symfony/clock (Debian: php-symfony-clock).
if (!trait_exists(ClockSensitiveTrait::class)) {
    final class SymfonyClockSensitiveTest extends TestCase
    {
        public function testMockTimeBesideMocksClock(): void
        {
            self::markTestSkipped('symfony/clock is not installed (Debian: php-symfony-clock)');
        }
    }
} else {
    /** Symfony's ClockSensitiveTrait in a test that also uses MocksClock. */
    final class SymfonyClockSensitiveTest extends TestCase
    {
        use ClockSensitiveTrait;
        use MocksClock;

        public function testMockTimeMovesSymfonysClockAloneAndStartsFromWarpkit(): void
        {
            $this->freezeClock('2012-03-04 05:06:07');
            SymfonyClock::set(new Clock());
            self::assertSame('2012-03-04 05:06:07', now()->format('Y-m-d H:i:s'));

            // A relative text counts from the clock Symfony has then: the helper's, warpkit's instant.
            $mock = self::mockTime('+1 day');
            self::assertInstanceOf(MockClock::class, SymfonyClock::get());
            $mock->sleep(60);
            self::assertSame('2012-03-05 05:07:07', now()->format('Y-m-d H:i:s'));
            self::assertSame('2012-03-04 05:06:07', date('Y-m-d H:i:s'), 'PHP\'s own clock stays with warpkit');
            self::assertSame('2012-03-04 05:06:07', (new \DateTimeImmutable())->format('Y-m-d H:i:s'));

            // Without an instant MockClock starts where Symfony's clock is: the helper's, warpkit's instant.
            $this->travelClock('2030-01-01 00:00:00');
            $this->scaleClock(0);
            SymfonyClock::set(new Clock());
            self::mockTime();
            self::assertSame('2030-01-01 00:00:00', now()->format('Y-m-d H:i:s'));
            $this->travelClock('2040-01-01 00:00:00');
            self::assertSame('2030-01-01 00:00:00', now()->format('Y-m-d H:i:s'));

            // Back to the clock Symfony had before the test, which follows warpkit too.
            self::mockTime(false);
            self::assertInstanceOf(NativeClock::class, SymfonyClock::get());
            self::assertSame('2040-01-01', now()->format('Y-m-d'));
        }

        public function testTheHelpersClockSetInATestSleepsOnWarpkitsClock(): void
        {
            $this->freezeClock('2012-03-04 05:06:07');
            SymfonyClock::set(new Clock());
            SymfonyClock::get()->sleep(90);
            self::assertSame('2012-03-04 05:07:37', now()->format('Y-m-d H:i:s'));
            self::assertSame('2012-03-04 05:07:37', date('Y-m-d H:i:s'));
        }

        public function testTheTraitPutBackTheClockSymfonyHadBefore(): void
        {
            // The tests above set the helper's clock; the trait's after-hook restored Symfony's own.
            self::assertNotInstanceOf(Clock::class, SymfonyClock::get());
        }
    }
}
