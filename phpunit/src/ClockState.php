<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * What the clock is doing: its mode, the instant it shows (to the microsecond), its speed and its
 * tick, as warpkit_state() reports them when it is made. A value: it does not follow the clock.
 */
final class ClockState
{
    public const REAL = 'real';
    public const FROZEN = 'frozen';
    public const TRAVELLING = 'travelling';

    private string $mode;
    private \DateTimeImmutable $instant;
    private float $speed;
    private float $tick;

    private function __construct(string $mode, \DateTimeImmutable $instant, float $speed, float $tick)
    {
        $this->mode = $mode;
        $this->instant = $instant;
        $this->speed = $speed;
        $this->tick = $tick;
    }

    /** The state now: the module's, or the real clock's where the module is not loaded. */
    public static function now(): self
    {
        if (!\function_exists('warpkit_state')) {
            return new self(self::REAL, new \DateTimeImmutable('now', new \DateTimeZone('UTC')), 1.0, 0.0);
        }
        $s = \warpkit_state();
        $instant = \DateTimeImmutable::createFromFormat('U u', \sprintf('%d %06d', $s['timestamp'], $s['microseconds']), new \DateTimeZone('UTC'));
        if (!$instant instanceof \DateTimeImmutable) {
            throw new \RuntimeException("The clock shows an instant PHP's dates cannot hold ({$s['timestamp']}).");
        }
        return new self($s['mode'], $instant, (float) $s['speed'], (float) $s['tick']);
    }

    /** "real", "frozen" or "travelling". */
    public function mode(): string
    {
        return $this->mode;
    }

    /** The instant the clock showed, in UTC. */
    public function instant(): \DateTimeImmutable
    {
        return $this->instant;
    }

    /** The speed a travelling clock runs at (on the real clock or frozen: the one a travel keeps). */
    public function speed(): float
    {
        return $this->speed;
    }

    /** The seconds each read moves a frozen clock on by; 0 when it does not tick. */
    public function tick(): float
    {
        return $this->tick;
    }

    /** Whether the clock stands still: frozen, or travelling at speed 0. */
    public function standsStill(): bool
    {
        return $this->mode === self::FROZEN || ($this->mode === self::TRAVELLING && $this->speed == 0.0);
    }
}
