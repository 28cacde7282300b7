<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Frameworks;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Symfony\Component\Clock\Clock as SymfonyClock;
use Symfony\Component\Clock\ClockInterface;
use Symfony\Component\Clock\MockClock;
use Symfony\Component\Clock\NativeClock;
use Warpkit\PHPUnit\Clock;
use Warpkit\PHPUnit\MocksClock;

/** The helper's clock as symfony/clock's global clock (Debian: php-symfony-clock). */
final class SymfonyClockTest extends TestCase
{
    use MocksClock;

    protected function setUp(): void
    {
        if (!class_exists(SymfonyClock::class)) {
            self::markTestSkipped('symfony/clock is not installed (Debian: php-symfony-clock)');
        }
        SymfonyClock::set(new Clock());
    }

    protected function tearDown(): void
    {
        if (class_exists(SymfonyClock::class)) {
            SymfonyClock::set(new NativeClock());
        }
    }

    public function testSymfonysGlobalClockAnswersFromWarpkit(): void
    {
        self::assertInstanceOf(ClockInterface::class, new Clock());
        self::assertInstanceOf(Clock::class, SymfonyClock::get(), 'set() keeps a symfony/clock clock as it is');

        $this->freezeClock('2012-03-04 05:06:07.5');
        self::assertSame('2012-03-04 05:06:07.500000', SymfonyClock::get()->now()->format('Y-m-d H:i:s.u'));
        self::assertSame('2012-03-04 05:06:07.500000', \Symfony\Component\Clock\now()->format('Y-m-d H:i:s.u'));
        self::assertSame(
            '2012-03-04 14:06:07 Asia/Tokyo',
            SymfonyClock::get()->withTimeZone('Asia/Tokyo')->now()->format('Y-m-d H:i:s e')
        );
        // Symfony's wrapper, as a service gets it, over the helper's clock.
        self::assertSame('2012-03-04', (new SymfonyClock(new Clock()))->now()->format('Y-m-d'));
    }

    /** @return iterable<string, array{int|float}> */
    public static function sleeps(): iterable
    {
        foreach ([90, 1.5, 0.000001, 0.9999995, 0, -3] as $seconds) {
            yield var_export($seconds, true) . ' s' => [$seconds];
        }
    }

    /**
     * A frozen clock sleeps as symfony/clock's MockClock does, and time() and date() move with it.
     *
     * @dataProvider sleeps
     */
    #[DataProvider('sleeps')]
    public function testSleepOnAFrozenClockMovesItAsMockClockDoes(int|float $seconds): void
    {
        $start = '2012-03-04 05:06:07.999999';
        $mock = new MockClock($start);
        $mock->sleep($seconds);
        $this->freezeClock($start);

        SymfonyClock::get()->sleep($seconds);

        self::assertSame($mock->now()->format('Y-m-d H:i:s.u'), SymfonyClock::get()->now()->format('Y-m-d H:i:s.u'));
        self::assertSame($mock->now()->format('Y-m-d H:i:s'), date('Y-m-d H:i:s'));
    }
}
