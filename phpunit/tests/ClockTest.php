<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Clock;
use Warpkit\PHPUnit\MocksClock;
use Warpkit\PHPUnit\Tests\Support\ChildPhp;

final class ClockTest extends TestCase
{
    use MocksClock;

    private static function realNow(): float
    {
        return (float) (new \WarpkitOrigDateTimeImmutable())->format('U.u');
    }

    public function testNowIsTheMockClocksInstantAndThenTheRealOne(): void
    {
        $clock = new Clock();
        $this->freezeClock(new \DateTimeImmutable('2012-03-04 05:06:07.123456'));
        $now = $clock->now();
        $this->returnToRealClock();

        self::assertSame(\DateTimeImmutable::class, get_class($now));
        self::assertSame('2012-03-04 05:06:07.123456', $now->format('Y-m-d H:i:s.u'));
        self::assertEqualsWithDelta(self::realNow(), (float) $clock->now()->format('U.u'), 1);
    }

    /** @return iterable<string, array{string, string}> */
    public static function interfaces(): iterable
    {
        // The interfaces as psr/clock and symfony/clock declare them.
        $psr = 'namespace Psr\Clock { interface ClockInterface { public function now(): \DateTimeImmutable; } }';
        $symfony = 'namespace Symfony\Component\Clock { interface ClockInterface extends \Psr\Clock\ClockInterface {'
            . ' public function sleep(float|int $seconds): void;'
            . ' public function withTimeZone(\DateTimeZone|string $timezone): static; } }';
        $autoload = static fn (string $class, string $code): string => 'namespace { spl_autoload_register(function ($c) { if ($c === '
            . var_export($class, true) . ') { eval(' . var_export($code, true) . '); } }); }';

        yield 'neither installed' => ['', 'a clock of its own'];
        yield 'psr/clock loaded' => [$psr, 'a PSR-20 clock'];
        // Installed but not yet loaded: found by the autoloader when the helper's interface is.
        yield 'psr/clock autoloadable' => [$autoload('Psr\Clock\ClockInterface', $psr), 'a PSR-20 clock'];
        yield 'symfony/clock loaded' => ["$psr\n$symfony", 'a symfony/clock clock'];
        yield 'symfony/clock autoloadable' => [
            $autoload('Psr\Clock\ClockInterface', $psr) . "\n" . $autoload('Symfony\Component\Clock\ClockInterface', $symfony),
            'a symfony/clock clock',
        ];
    }

    /** @dataProvider interfaces */
    #[DataProvider('interfaces')]
    public function testTheClockTakesTheRichestClockInterfaceThere(string $prelude, string $expected): void
    {
        $probe = <<<'PHP'
            namespace {
                require AUTOLOAD;
                warpkit_freeze(0);
                $clock = new Warpkit\PHPUnit\Clock();
                $is = fn (string $interface) => interface_exists($interface, false) && $clock instanceof $interface;
                echo $is(Symfony\Component\Clock\ClockInterface::class) ? 'a symfony/clock clock'
                    : ($is(Psr\Clock\ClockInterface::class) ? 'a PSR-20 clock' : 'a clock of its own');
                echo ' at ', $clock->now()->format('Y-m-d'), ' in ', $clock->withTimeZone('Asia/Tokyo')->now()->format('e');
            }
            PHP;
        $probe = str_replace('AUTOLOAD', var_export(__DIR__ . '/autoload.php', true), $probe);
        self::assertSame("$expected at 1970-01-01 in Asia/Tokyo", ChildPhp::runCode("<?php\n$prelude\n$probe\n"));
    }

    /** @return iterable<string, array{string, int|float, string}> */
    public static function sleeps(): iterable
    {
        yield 'a second' => ['2012-03-04 05:06:07.000000', 1, '2012-03-04 05:06:08.000000'];
        yield 'a fraction, carried into the second' => ['2012-03-04 05:06:07.750000', 1.5, '2012-03-04 05:06:09.250000'];
        yield 'one microsecond' => ['2012-03-04 05:06:07.999999', 0.000001, '2012-03-04 05:06:08.000000'];
        yield 'a year, across a leap day' => ['2012-02-01 00:00:00.000000', 366 * 86400, '2013-02-01 00:00:00.000000'];
        yield 'before 1970' => ['1969-12-31 23:59:59.500000', 0.25, '1969-12-31 23:59:59.750000'];
        yield 'zero' => ['2012-03-04 05:06:07.000000', 0, '2012-03-04 05:06:07.000000'];
        yield 'less than zero' => ['2012-03-04 05:06:07.000000', -10, '2012-03-04 05:06:07.000000'];
        yield 'not a number' => ['2012-03-04 05:06:07.000000', NAN, '2012-03-04 05:06:07.000000'];
    }

    /** @dataProvider sleeps */
    #[DataProvider('sleeps')]
    public function testSleepMovesAFrozenClockOnAtOnceAndLeavesItFrozen(string $frozenAt, int|float $seconds, string $expected): void
    {
        $this->freezeClock($frozenAt);
        $realBefore = self::realNow();
        $this->clock()->sleep($seconds);

        self::assertSame($expected, $this->clock()->now()->format('Y-m-d H:i:s.u'));
        self::assertSame($expected, (new \DateTime())->format('Y-m-d H:i:s.u'));
        self::assertLessThan(1.0, self::realNow() - $realBefore, 'no real wait');
        self::assertSame(microtime(true), microtime(true), 'still frozen');
    }

    public function testSleepWaitsForRealOnARunningClock(): void
    {
        $realBefore = self::realNow();
        $this->clock()->sleep(0.02);
        self::assertGreaterThanOrEqual(0.02, self::realNow() - $realBefore, 'on the real clock');

        // Travelling at 100 times: without warpkit.mock_sleep the wait is real, and the clock runs on at its speed.
        $this->travelClock('2038-01-01 00:00:00');
        $this->scaleClock(100);
        [$realBefore, $mockedBefore] = [self::realNow(), microtime(true)];
        $this->clock()->sleep(0.02);
        self::assertGreaterThanOrEqual(0.02, self::realNow() - $realBefore);
        self::assertGreaterThanOrEqual(2.0, microtime(true) - $mockedBefore);
    }

    public function testSleepRefusesAnEndlessWait(): void
    {
        $this->freezeClock(0);
        try {
            $this->clock()->sleep(INF);
            self::fail('no exception');
        } catch (\InvalidArgumentException $e) {
            self::assertSame(0, time());
        }
    }

    public function testWithTimeZoneAnswersTheSameInstantInTheZone(): void
    {
        $this->freezeClock('2012-03-04 05:06:07.5 UTC');
        $clock = new Clock();
        $tokyo = $clock->withTimeZone('Asia/Tokyo');
        $paris = $tokyo->withTimeZone(new \DateTimeZone('Europe/Paris'));

        self::assertSame('2012-03-04 14:06:07.500000 Asia/Tokyo', $tokyo->now()->format('Y-m-d H:i:s.u e'));
        self::assertSame('2012-03-04 06:06:07.500000 Europe/Paris', $paris->now()->format('Y-m-d H:i:s.u e'));
        self::assertSame('2012-03-04 05:06:07.500000 UTC', $clock->now()->format('Y-m-d H:i:s.u e'), 'the first clock keeps its zone');
        self::assertSame('America/New_York', (new Clock('America/New_York'))->now()->format('e'));
    }

    public function testABadZoneIsRefusedAsSymfonysClocksRefuseIt(): void
    {
        // PHP 8.3 has an exception of its own for it; before, symfony/clock needs a polyfill.
        $expected = PHP_VERSION_ID >= 80300 ? 'DateInvalidTimeZoneException' : \InvalidArgumentException::class;
        $this->expectException($expected);
        (new Clock())->withTimeZone('Mars/Olympus_Mons');
    }
}
