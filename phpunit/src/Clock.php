<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * The clock PHP code sees: the mock clock while warpkit freezes, moves or scales it, the real clock
 * otherwise, and the real clock where the module is not loaded (so code given this clock runs
 * unchanged in production). A symfony/clock clock where that package is installed (usable through
 * Symfony\Component\Clock\Clock::set()), a PSR-20 clock where psr/clock is.
 */
final class Clock implements ClockInterface
{
    private ?\DateTimeZone $timezone;

    /** @param \DateTimeZone|string|null $timezone the zone now() answers in; the default zone when null */
    public function __construct(\DateTimeZone|string|null $timezone = null)
    {
        $this->timezone = \is_string($timezone) ? self::zone($timezone) : $timezone;
    }

    public function now(): \DateTimeImmutable
    {
        if (!\function_exists('warpkit_date_create_immutable')) {
            return new \DateTimeImmutable('now', $this->timezone);
        }
        // Follows the mock clock also with warpkit.func_override=0.
        $now = \warpkit_date_create_immutable('now', $this->timezone);
        if (!$now instanceof \DateTimeImmutable) {
            throw new \RuntimeException('warpkit could not read the clock (is date_create_immutable() disabled?)');
        }
        return $now;
    }

    /**
     * On a frozen clock, moves the frozen instant on by the seconds (to the microsecond) and returns
     * at once, as symfony/clock's MockClock does; otherwise waits as sleep() and usleep() do, so on
     * a travelling clock warpkit.mock_sleep decides whether the wait is shortened by its factor.
     * Nothing for zero or less, as symfony/clock's clocks do.
     */
    public function sleep(float|int $seconds): void
    {
        if (!($seconds > 0)) {
            return;
        }
        if (!\is_finite((float) $seconds) || $seconds >= 1e15) {
            throw new \InvalidArgumentException("Cannot sleep for $seconds seconds.");
        }
        if (ClockControl::isFrozen()) {
            if (\function_exists('warpkit_shift')) {
                ClockControl::call('warpkit_shift', $seconds);
            } else {
                ClockControl::call('warpkit_freeze', ClockControl::later($this->now(), $seconds));
            }
            return;
        }
        $whole = (int) $seconds;
        if ($whole > 0) {
            \sleep($whole);
        }
        $micro = (int) \round(($seconds - $whole) * 1e6);
        if ($micro > 0) {
            \usleep($micro);
        }
    }

    /**
     * Moves the clock on (or back) by seconds, an interval text ('P1D', '+2 hours') or a
     * DateInterval, keeping it frozen or travelling at its speed; on the real clock it travels from
     * there. Refused input throws InvalidArgumentException and leaves the clock as it was.
     */
    public function shift(int|float|string|\DateInterval $by): void
    {
        ClockControl::call('warpkit_shift', $by);
    }

    /** Runs $block with the clock frozen at the instant, then puts the clock back as it was; $block's result. */
    public function frozenAt(int|string|\DateTimeInterface $at, callable $block): mixed
    {
        return ClockControl::during('warpkit_run_frozen', $at, $block);
    }

    /** Runs $block with the clock travelling from the instant, then puts the clock back as it was; $block's result. */
    public function travellingFrom(int|string|\DateTimeInterface $at, callable $block): mixed
    {
        return ClockControl::during('warpkit_run_travelling', $at, $block);
    }

    /** What the clock is doing now: mode, instant, speed and tick. */
    public function state(): ClockState
    {
        return ClockState::now();
    }

    /** The same clock, answering in the zone (a name such as 'Europe/Paris', or an object). */
    public function withTimeZone(\DateTimeZone|string $timezone): static
    {
        $clone = clone $this;
        $clone->timezone = \is_string($timezone) ? self::zone($timezone) : $timezone;
        return $clone;
    }

    private static function zone(string $name): \DateTimeZone
    {
        try {
            return new \DateTimeZone($name);
        } catch (\Exception $e) {
            // As symfony/clock: PHP 8.3's DateInvalidTimeZoneException, which older PHP has only
            // through symfony/polyfill-php83; a plain InvalidArgumentException without it.
            if (\PHP_VERSION_ID >= 80300) {
                throw $e;
            }
            if (\class_exists(\DateInvalidTimeZoneException::class)) {
                throw new \DateInvalidTimeZoneException($e->getMessage(), (int) $e->getCode(), $e);
            }
            throw new \InvalidArgumentException($e->getMessage(), 0, $e);
        }
    }
}
