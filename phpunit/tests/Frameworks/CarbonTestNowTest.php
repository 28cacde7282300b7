<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Frameworks;

use Carbon\Carbon;
use Carbon\CarbonImmutable;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Carbon\TestNow;
use Warpkit\PHPUnit\MocksClock;

/** Carbon's test-now beside warpkit (Debian: php-nesbot-carbon). */
final class CarbonTestNowTest extends TestCase
{
    use MocksClock;

    protected function setUp(): void
    {
        if (!class_exists(Carbon::class)) {
            self::markTestSkipped('Carbon is not installed (Debian: php-nesbot-carbon)');
        }
    }

    protected function tearDown(): void
    {
        if (class_exists(Carbon::class)) {
            Carbon::setTestNow();
            CarbonImmutable::setTestNow();
        }
    }

    /** @return array<string, string> what each reader shows, to the microsecond where it can */
    private static function readers(): array
    {
        return [
            'Carbon::now()' => Carbon::now()->format('Y-m-d H:i:s.u'),
            'CarbonImmutable::now()' => CarbonImmutable::now()->format('Y-m-d H:i:s.u'),
            'new DateTime()' => (new \DateTime())->format('Y-m-d H:i:s.u'),
            'date()' => date('Y-m-d H:i:s') . '.' . substr(sprintf('%.6F', fmod(microtime(true), 1)), 2),
        ];
    }

    /** Carbon 3 brought its WrapperClock (a PSR-20 clock). */
    private static function carbonMajor(): int
    {
        return class_exists(\Carbon\WrapperClock::class) ? 3 : 2;
    }

    public function testWithoutATestNowCarbonFollowsWarpkit(): void
    {
        $this->freezeClock('2012-03-04 05:06:07.25');
        self::assertSame(array_fill_keys(array_keys(self::readers()), '2012-03-04 05:06:07.250000'), self::readers());
        self::assertSame('2012-03-05 00:00:00', Carbon::parse('tomorrow')->format('Y-m-d H:i:s'));
    }

    public function testWhileSetCarbonsTestNowWinsForCarbonAlone(): void
    {
        $this->freezeClock('2012-03-04 05:06:07');
        Carbon::setTestNow('2000-01-01 00:00:00');

        self::assertSame('2000-01-01 00:00:00', Carbon::now()->format('Y-m-d H:i:s'));
        self::assertSame('2000-01-02', Carbon::parse('tomorrow')->format('Y-m-d'));
        // Carbon 3 has one test-now for both classes, Carbon 2 one per class; PHP's own functions
        // never see it.
        $shared = self::carbonMajor() >= 3;
        self::assertSame($shared, CarbonImmutable::hasTestNow());
        self::assertSame($shared ? '2000-01-01 00:00:00' : '2012-03-04 05:06:07', CarbonImmutable::now()->format('Y-m-d H:i:s'));
        self::assertSame('2012-03-04 05:06:07', date('Y-m-d H:i:s'));
        self::assertSame('2012-03-04 05:06:07', (new \DateTimeImmutable())->format('Y-m-d H:i:s'));
    }

    public function testSetPutsCarbonAndWarpkitAtOneInstantAndNullBackToReal(): void
    {
        $this->travelClock('2030-06-15 12:00:00');
        TestNow::set('2012-03-04 05:06:07.5');
        self::assertSame(array_fill_keys(array_keys(self::readers()), '2012-03-04 05:06:07.500000'), self::readers());

        // A relative text is read once, against the clock shown before.
        TestNow::set('+1 day');
        self::assertSame(array_fill_keys(array_keys(self::readers()), '2012-03-05 05:06:07.500000'), self::readers());

        TestNow::set(new \DateTimeImmutable('@86400'));
        self::assertSame(86400, time());
        self::assertSame(86400, CarbonImmutable::now()->getTimestamp());

        TestNow::set(null);
        self::assertFalse(Carbon::hasTestNow());
        self::assertFalse(CarbonImmutable::hasTestNow());
        $real = (new \WarpkitOrigDateTimeImmutable())->getTimestamp();
        self::assertEqualsWithDelta($real, time(), 1);
        self::assertEqualsWithDelta($real, Carbon::now()->getTimestamp(), 1);
    }

    public function testFollowFreezesWarpkitWhereCarbonsTestNowIs(): void
    {
        Carbon::setTestNow(Carbon::create(2012, 3, 4, 5, 6, 7, 'Asia/Tokyo'));
        TestNow::follow();
        self::assertSame('2012-03-03 20:06:07', date('Y-m-d H:i:s'), 'the instant, whatever the zone');

        Carbon::setTestNow();
        CarbonImmutable::setTestNow('2001-01-01');
        TestNow::follow();
        self::assertSame('2001-01-01', date('Y-m-d'));

        CarbonImmutable::setTestNow();
        TestNow::follow();
        self::assertEqualsWithDelta((new \WarpkitOrigDateTimeImmutable())->getTimestamp(), time(), 1);
    }
}
