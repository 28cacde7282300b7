<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\ClockState;
use Warpkit\PHPUnit\MocksClock;

final class ClockStateTest extends TestCase
{
    use MocksClock;

    public function testTheStateSaysModeInstantSpeedAndTick(): void
    {
        self::assertSame(ClockState::REAL, $this->clockState()->mode());

        $this->freezeClock('2012-03-04 05:06:07.250000 UTC');
        $state = $this->clock()->state();
        self::assertSame([ClockState::FROZEN, '2012-03-04 05:06:07.250000', true], [$state->mode(), $state->instant()->format('Y-m-d H:i:s.u'), $state->standsStill()]);

        \warpkit_speed(0.5);
        \warpkit_tick(0.001);
        $state = $this->clockState();
        self::assertSame([ClockState::TRAVELLING, 0.5, 0.001, false], [$state->mode(), $state->speed(), $state->tick(), $state->standsStill()]);
        \warpkit_tick(0);
        \warpkit_speed(0);
        self::assertTrue($this->clockState()->standsStill());
    }

    public function testShiftKeepsAFrozenClockFrozenAndATravellingOneAtItsSpeed(): void
    {
        $this->freezeClock('2012-03-04 05:06:07 UTC');
        self::assertSame('2012-03-05 05:06:07.500000', $this->shiftClock(86400.5)->format('Y-m-d H:i:s.u'));
        self::assertSame('2012-03-05 07:06:07.500000', $this->shiftClock('+2 hours')->format('Y-m-d H:i:s.u'));
        self::assertSame('2012-03-05 07:07:07.500000', $this->shiftClock(new \DateInterval('PT1M'))->format('Y-m-d H:i:s.u'));
        self::assertSame(ClockState::FROZEN, $this->clockState()->mode());

        $this->travelClock('2030-01-01 00:00:00 UTC');
        $this->scaleClock(10);
        $this->shiftClock('P1D');
        $state = $this->clockState();
        self::assertSame([ClockState::TRAVELLING, 10.0, '2030-01-02'], [$state->mode(), $state->speed(), $state->instant()->format('Y-m-d')]);
    }

    public function testARefusedShiftThrowsAndLeavesTheClock(): void
    {
        $this->freezeClock(1000);
        try {
            \set_error_handler(static fn (): bool => true);
            $this->shiftClock('no interval at all');
            self::fail('no exception');
        } catch (\InvalidArgumentException $e) {
            self::assertSame(1000, time());
        } finally {
            \restore_error_handler();
        }
    }

    public function testBlocksNestAndPutTheClockBackThroughExceptions(): void
    {
        $this->freezeClock(1000);
        $seen = [];
        try {
            $this->withTravellingClock('2030-01-01 UTC', function () use (&$seen): void {
                $seen[] = $this->clockState()->mode();
                $seen[] = $this->withFrozenClock(5000, fn () => time());
                $seen[] = $this->clockState()->mode();
                throw new \DomainException('out');
            });
        } catch (\DomainException $e) {
            $seen[] = $e->getMessage();
        }
        self::assertSame([ClockState::TRAVELLING, 5000, ClockState::TRAVELLING, 'out'], $seen);
        self::assertSame([ClockState::FROZEN, 1000], [$this->clockState()->mode(), time()]);
        self::assertSame(3, $this->clock()->frozenAt('@7000', fn () => 3));
    }

    public function testSleepOnAFrozenClockIsAShiftThatKeepsMicroseconds(): void
    {
        $this->freezeClock('2012-03-04 05:06:07.999999 UTC');
        $this->clock()->sleep(0.000002);
        self::assertSame('2012-03-04 05:06:08.000001', $this->clockState()->instant()->format('Y-m-d H:i:s.u'));
    }
}
