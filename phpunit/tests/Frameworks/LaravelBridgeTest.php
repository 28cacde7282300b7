<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Frameworks;

use Carbon\CarbonImmutable;
use Illuminate\Foundation\Testing\TestCase as LaravelTestCase;
use Illuminate\Support\Carbon;
use Illuminate\Support\Sleep;
use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Laravel\InteractsWithWarpkit;
use Warpkit\PHPUnit\Tests\Support\LaravelApplication;

// Laravel's test case exists only with its testing traits (Debian: php-laravel-framework).
if (!class_exists(LaravelTestCase::class)) {
    final class LaravelBridgeTest extends TestCase
    {
        public function testLaravelsTimeHelpersDriveWarpkit(): void
        {
            self::markTestSkipped('Laravel\'s testing traits are not installed (Debian: php-laravel-framework)');
        }
    }
} else {
    /** Laravel's time helpers in a Laravel test case with InteractsWithWarpkit. */
    final class LaravelBridgeTest extends LaravelTestCase
    {
        use InteractsWithWarpkit;

        public function createApplication()
        {
            return LaravelApplication::create();
        }

        /** @return array<string, string> what each reader shows, to the microsecond where it can */
        private static function readers(): array
        {
            return [
                'Carbon::now()' => Carbon::now()->format('Y-m-d H:i:s.u'),
                'now()' => now()->format('Y-m-d H:i:s.u'),
                'CarbonImmutable::now()' => CarbonImmutable::now()->format('Y-m-d H:i:s.u'),
                'new DateTime()' => (new \DateTime())->format('Y-m-d H:i:s.u'),
                'date()' => date('Y-m-d H:i:s') . '.' . substr(sprintf('%.6F', fmod(microtime(true), 1)), 2),
            ];
        }

        private static function assertAllShow(string $expected): void
        {
            self::assertSame(array_fill_keys(array_keys(self::readers()), $expected), self::readers());
            self::assertSame(microtime(true), microtime(true), 'frozen');
        }

        private static function assertReal(): void
        {
            self::assertFalse(Carbon::hasTestNow());
            $real = (float) (new \WarpkitOrigDateTimeImmutable())->format('U.u');
            foreach (['Carbon::now()' => (float) Carbon::now()->format('U.u'), 'time()' => time(), 'new DateTime()' => (float) (new \DateTime())->format('U.u')] as $reader => $shown) {
                self::assertEqualsWithDelta($real, $shown, 1, $reader);
            }
        }

        public function testTravelToFreezesEveryReaderAtTheInstant(): void
        {
            $this->travelTo('2012-03-04 05:06:07.25');
            self::assertAllShow('2012-03-04 05:06:07.250000');

            $this->travelTo(new \DateTimeImmutable('2001-02-03 04:05:06', new \DateTimeZone('Asia/Tokyo')));
            self::assertAllShow('2001-02-02 19:05:06.000000');
        }

        /** @return iterable<string, array{string, int, string}> */
        public static function travels(): iterable
        {
            yield 'milliseconds' => ['milliseconds', 1500, '2012-03-04 05:06:08.750000'];
            yield 'seconds' => ['seconds', -7, '2012-03-04 05:06:00.250000'];
            yield 'minutes' => ['minutes', 54, '2012-03-04 06:00:07.250000'];
            yield 'hours' => ['hours', 24, '2012-03-05 05:06:07.250000'];
            yield 'days' => ['days', 5, '2012-03-09 05:06:07.250000'];
            yield 'a day' => ['day', 1, '2012-03-05 05:06:07.250000'];
            yield 'weeks' => ['weeks', 2, '2012-03-18 05:06:07.250000'];
            yield 'months' => ['months', -1, '2012-02-04 05:06:07.250000'];
            yield 'years' => ['years', 1, '2013-03-04 05:06:07.250000'];
        }

        /** @dataProvider travels */
        #[DataProvider('travels')]
        public function testTravelMovesTheFrozenInstant(string $unit, int $value, string $expected): void
        {
            $this->travelTo('2012-03-04 05:06:07.25');
            $this->travel($value)->{$unit}();
            self::assertAllShow($expected);
        }

        public function testTravelFromTheRealClockFreezesThere(): void
        {
            $real = (new \WarpkitOrigDateTimeImmutable())->getTimestamp();
            $this->travel(5)->days();
            self::assertEqualsWithDelta($real + 5 * 86400, time(), 1);
            self::assertAllShow(Carbon::now()->format('Y-m-d H:i:s.u'));
        }

        public function testFreezeTimeAndFreezeSecondStopTheClockWhereItIs(): void
        {
            $this->travelClock('2030-01-01 00:00:00.5');  // warpkit's clock, running: Laravel freezes it where it is
            $this->freezeTime();
            $frozen = Carbon::now()->format('Y-m-d H:i:s.u');
            self::assertStringStartsWith('2030-01-01 00:00:00.5', $frozen);
            self::assertAllShow($frozen);

            $this->travelBack();
            $this->travelClock('2030-01-01 00:00:00.5');
            $this->freezeSecond();
            self::assertAllShow('2030-01-01 00:00:00.000000');
        }

        public function testTravelBackReturnsEveryReaderToTheRealClock(): void
        {
            $this->travelTo('2012-03-04 05:06:07');
            $back = $this->travelBack();
            self::assertEqualsWithDelta((new \WarpkitOrigDateTimeImmutable())->getTimestamp(), $back->getTimestamp(), 1);
            self::assertReal();
        }

        public function testACallbackRunsFrozenAndTheClockIsRealAfterIt(): void
        {
            $inside = $this->travelTo('2012-03-04 05:06:07', function ($date) {
                self::assertSame('2012-03-04 05:06:07', $date);
                self::assertAllShow('2012-03-04 05:06:07.000000');
                return 'from travelTo';
            });
            self::assertSame('from travelTo', $inside);
            self::assertReal();

            $this->travelTo('2012-03-04 05:06:07');
            self::assertSame('from travel', $this->travel(2)->hours(function () {
                self::assertAllShow('2012-03-04 07:06:07.000000');
                return 'from travel';
            }));
            self::assertReal();

            self::assertSame('from freezeTime', $this->freezeTime(function () {
                self::assertAllShow(Carbon::now()->format('Y-m-d H:i:s.u'));
                return 'from freezeTime';
            }));
            self::assertReal();
        }

        public function testACallbackThatThrowsLeavesCarbonAndWarpkitAgreeing(): void
        {
            // Laravel then leaves Carbon's test-now set; warpkit stays with it until tearDown.
            foreach ([
                fn () => $this->travelTo('2012-03-04 05:06:07', fn () => throw new \RuntimeException('in travelTo')),
                fn () => $this->travel(1)->days(fn () => throw new \RuntimeException('in travel')),
            ] as $throwing) {
                try {
                    $throwing();
                    self::fail('no exception');
                } catch (\RuntimeException $e) {
                }
            }
            self::assertTrue(Carbon::hasTestNow());
            self::assertAllShow('2012-03-05 05:06:07.000000');
        }

        public function testAFakedSleepInSyncWithCarbonMovesEveryReader(): void
        {
            $this->freezeClock('2012-03-04 05:06:07');  // warpkit's alone: Carbon has no test-now yet
            $this->fakeSleep();
            Sleep::for(90)->seconds();
            self::assertAllShow('2012-03-04 05:07:37.000000');
            Sleep::usleep(250000);
            Sleep::for(1)->minute()->and(500)->milliseconds();
            self::assertAllShow('2012-03-04 05:08:37.750000');
            Sleep::assertSleptTimes(3);

            // Without the sync a faked sleep moves nothing, warpkit included.
            Sleep::syncWithCarbon(false);
            Sleep::sleep(3600);
            self::assertAllShow('2012-03-04 05:08:37.750000');
            Sleep::syncWithCarbon();
            $this->travelTo('2030-01-01 00:00:00');
            Sleep::sleep(1);
            self::assertAllShow('2030-01-01 00:00:01.000000');
        }

        public function testAFakedSleepWithoutTheSyncLeavesAWarpkitFreezeAlone(): void
        {
            $this->freezeClock('2012-03-04 05:06:07');
            $this->fakeSleep(false);
            Sleep::for(120)->minutes();
            Sleep::assertSlept(fn ($duration) => (int) $duration->totalSeconds === 7200);  // a float in Carbon 3
            self::assertFalse(Carbon::hasTestNow());
            self::assertAllShow('2012-03-04 05:06:07.000000');
        }

        public function testMocksClocksControlsWorkBesideLaravels(): void
        {
            $this->freezeClock('2012-03-04 05:06:07');
            self::assertAllShow('2012-03-04 05:06:07.000000');
            $this->travel(1)->day();
            self::assertAllShow('2012-03-05 05:06:07.000000');
        }
    }
}
