<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\MocksClock;

final class ClockControlTest extends TestCase
{
    use MocksClock;

    private static function realNow(): int
    {
        return (new \WarpkitOrigDateTimeImmutable())->getTimestamp();
    }

    public function testEveryTestStartsOnTheRealClock(): void
    {
        self::assertEqualsWithDelta(self::realNow(), time(), 1);
    }

    /** @return iterable<string, array{int|string|\DateTimeInterface, string}> */
    public static function instants(): iterable
    {
        yield 'a date text' => ['2012-03-04 05:06:07', '2012-03-04 05:06:07.000000'];
        yield 'a Unix timestamp' => [0, '1970-01-01 00:00:00.000000'];
        yield 'a timestamp as text' => ['86400', '1970-01-02 00:00:00.000000'];
        yield 'a date object with microseconds' => [new \DateTime('2038-01-19 03:14:07.250000'), '2038-01-19 03:14:07.250000'];
        yield 'an @ stamp' => ['@-1', '1969-12-31 23:59:59.000000'];
    }

    /** @dataProvider instants */
    #[DataProvider('instants')]
    public function testFreezeStopsTheClockAtTheInstant(int|string|\DateTimeInterface $at, string $expected): void
    {
        $shown = $this->freezeClock($at);

        self::assertSame($expected, $shown->format('Y-m-d H:i:s.u'));
        self::assertSame(substr($expected, 0, 19), date('Y-m-d H:i:s'));
        self::assertSame($expected, (new \DateTime())->format('Y-m-d H:i:s.u'));
        self::assertSame($shown->getTimestamp(), time());
    }

    public function testADateTextIsReadAtTheClockTheTestSees(): void
    {
        $this->freezeClock('2012-03-04 05:06:07');
        self::assertSame('2012-03-05 05:06:07', $this->freezeClock('+1 day')->format('Y-m-d H:i:s'));
        self::assertSame('2012-03-07', $this->travelClock('tomorrow + 1 day')->format('Y-m-d'));
    }

    public function testTravelRunsOnFromTheInstantAndScaleZeroStopsIt(): void
    {
        $target = strtotime('2038-01-19 03:14:00 UTC');
        $this->travelClock($target);
        self::assertEqualsWithDelta($target, time(), 60);

        $this->scaleClock(0);
        $stopped = microtime(true);
        self::assertSame($stopped, microtime(true));
        self::assertEqualsWithDelta($target, (int) $stopped, 60);
    }

    /** @return iterable<string, array{callable(self): mixed}> */
    public static function refusals(): iterable
    {
        yield 'a negative factor' => [fn (self $t) => $t->scaleClock(-1)];
        yield 'text that is no date' => [fn (self $t) => $t->freezeClock('not a date')];
        yield 'travel to text that is no date' => [fn (self $t) => $t->travelClock('25:99')];
    }

    /**
     * @dataProvider refusals
     * @param callable(self): mixed $refused
     */
    #[DataProvider('refusals')]
    public function testARefusalThrowsAndLeavesTheClockAsItWas(callable $refused): void
    {
        $this->freezeClock(5000);
        try {
            $refused($this);
            self::fail('no exception');
        } catch (\InvalidArgumentException $e) {
            self::assertSame(5000, time());
        }
    }

    public function testReturnToRealClockEndsTheMockWithinTheTest(): void
    {
        $this->freezeClock(0);
        $this->returnToRealClock();
        self::assertEqualsWithDelta(self::realNow(), time(), 1);
    }

    public function testTheClockObjectAnswersFromTheMockClock(): void
    {
        $this->freezeClock('2012-03-04 05:06:07.5');
        $now = $this->clock()->now();
        self::assertSame(\DateTimeImmutable::class, get_class($now));
        self::assertSame('2012-03-04 05:06:07.500000', $now->format('Y-m-d H:i:s.u'));
    }
}
