<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * MocksClock's methods, for every PHPUnit version; MocksClock adds the hooks the PHPUnit in use
 * reads.
 *
 * @internal use MocksClock
 */
trait ClockTestHooks
{
    /** Starts a test on the real clock, frozen where the test or its class says so. */
    private function warpkitStartTest(): void
    {
        ClockControl::backToReal();
        $at = ClockControl::frozenInstantFor(static::class, $this->warpkitTestMethod());
        if ($at !== null) {
            $this->freezeClock($at);
        }
        $shared = ClockControl::sharedFrozenInstantFor(static::class, $this->warpkitTestMethod());
        if ($shared !== null) {
            $this->freezeSharedClock($shared->at, $shared->file, $shared->expiresIn);
        }
    }

    /** Stops the clock at the instant; returns it as the clock now shows it. */
    protected function freezeClock(int|string|\DateTimeInterface $at): \DateTimeImmutable
    {
        ClockControl::call('warpkit_freeze', ClockControl::instant($at));
        return $this->clock()->now();
    }

    /** Moves the clock to the instant, from which it runs on at the current speed; returns it. */
    protected function travelClock(int|string|\DateTimeInterface $to): \DateTimeImmutable
    {
        ClockControl::call('warpkit_travel', ClockControl::instant($to));
        return $this->clock()->now();
    }

    /** Runs the clock at $factor times real speed from the instant it shows (0 stops it). */
    protected function scaleClock(int $factor): void
    {
        if ($factor < 0) {
            throw new \InvalidArgumentException("The clock cannot run backwards (factor $factor).");
        }
        ClockControl::call('warpkit_scale', $factor);
    }

    /** Moves the clock on by seconds, an interval text or a DateInterval, keeping its state; returns it. */
    protected function shiftClock(int|float|string|\DateInterval $by): \DateTimeImmutable
    {
        $this->clock()->shift($by);
        return $this->clock()->now();
    }

    /** Runs $block with the clock frozen at the instant, then puts the clock back as it was; $block's result. */
    protected function withFrozenClock(int|string|\DateTimeInterface $at, callable $block): mixed
    {
        return $this->clock()->frozenAt($at, $block);
    }

    /** Runs $block with the clock travelling from the instant, then puts the clock back as it was; $block's result. */
    protected function withTravellingClock(int|string|\DateTimeInterface $to, callable $block): mixed
    {
        return $this->clock()->travellingFrom($to, $block);
    }

    /** What the clock is doing now. */
    protected function clockState(): ClockState
    {
        return ClockState::now();
    }

    /** Back to the real clock before the test ends. */
    protected function returnToRealClock(): void
    {
        ClockControl::call('warpkit_return');
    }

    /**
     * Freezes the shared clock (warpkit.shared_clock's file, or $file) that servers and workers
     * follow; returns the instant. It is real again after the test; should the run die first,
     * when the process ends, or $expiresIn seconds of real time after this move if it is killed.
     */
    protected function freezeSharedClock(
        int|string|\DateTimeInterface $at,
        ?string $file = null,
        int|float $expiresIn = SharedFreeze::EXPIRES_IN,
    ): \DateTimeImmutable {
        ClockControl::callShared('warpkit_shared_freeze', $file, $this->sharedInstant($at, $file), $expiresIn);
        return $this->sharedNow($file);
    }

    /** Sends the shared clock to the instant, from which it runs on; returns it. As freezeSharedClock(). */
    protected function travelSharedClock(
        int|string|\DateTimeInterface $to,
        ?string $file = null,
        int|float $expiresIn = SharedFreeze::EXPIRES_IN,
    ): \DateTimeImmutable {
        ClockControl::callShared('warpkit_shared_travel', $file, $this->sharedInstant($to, $file), $expiresIn);
        return $this->sharedNow($file);
    }

    /** Runs the shared clock at $factor times real speed from the instant it shows (0 stops it). As freezeSharedClock(). */
    protected function scaleSharedClock(int|float $factor, ?string $file = null, int|float $expiresIn = SharedFreeze::EXPIRES_IN): void
    {
        if ($factor < 0) {
            throw new \InvalidArgumentException("The clock cannot run backwards (factor $factor).");
        }
        ClockControl::callShared('warpkit_shared_scale', $file, $factor, $expiresIn);
    }

    /** The shared clock back to real before the test ends. */
    protected function returnSharedClock(?string $file = null): void
    {
        ClockControl::callShared('warpkit_shared_return', $file);
    }

    /** The instant the shared clock shows now. */
    protected function sharedNow(?string $file = null): \DateTimeImmutable
    {
        $state = \warpkit_shared_state($file);
        $at = \DateTimeImmutable::createFromFormat('U.u', \sprintf('%d.%06d', $state['now_sec'], $state['now_usec']));
        return $at->setTimezone(new \DateTimeZone(\date_default_timezone_get()));
    }

    /** The clock the code under test sees, as an object to give to it. */
    /**
     * A request clock token (docs/request-clock.md) for requests to $host: frozen at $at (speed 0),
     * or travelling from it at $speed, in force for $for seconds. Send it as the Warpkit-Clock
     * header (RequestClock::HEADER) or the warpkit_clock cookie; $keyFile defaults to the
     * warpkit.request_clock_key setting, else $WARPKIT_REQUEST_CLOCK_KEY.
     */
    protected function requestClockToken(string $host, int|float|string|\DateTimeInterface $at, int|float $speed = 0, int $for = 600, ?string $keyFile = null): string
    {
        return RequestClock::mint(RequestClock::key($keyFile ?? RequestClock::keyFile()), $at, $speed, $host, $for);
    }

    protected function clock(): Clock
    {
        return new Clock();
    }

    /** As ClockControl::instant(), a date text counting from the shared clock's instant. */
    private function sharedInstant(int|string|\DateTimeInterface $at, ?string $file): int|\DateTimeInterface
    {
        if (!\is_string($at) || \preg_match('/^\s*-?\d+\s*$/', $at)) {
            return ClockControl::instant($at);
        }
        $instant = @$this->sharedNow($file)->modify($at);
        if ($instant === false) {
            throw new \InvalidArgumentException("Not an instant: '$at'.");
        }
        return $instant;
    }

    private function warpkitTestMethod(): string
    {
        // PHPUnit 10 and later name the test method name(); PHPUnit 9 getName().
        return \method_exists(\PHPUnit\Framework\TestCase::class, 'name') ? $this->name() : $this->getName(false);
    }
}
