<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

// The richest clock interface that can be loaded, so that Clock is what the project already asks
// for: symfony/clock's (which extends PSR-20's), else PSR-20's, else the same methods alone.
// Decided once, when this file is first loaded.
if (interface_exists(\Symfony\Component\Clock\ClockInterface::class)) {
    /** A clock: symfony/clock's, and so PSR-20's. */
    interface ClockInterface extends \Symfony\Component\Clock\ClockInterface
    {
    }
} elseif (interface_exists(\Psr\Clock\ClockInterface::class)) {
    /** A clock: PSR-20's, with symfony/clock's sleep() and withTimeZone(). */
    interface ClockInterface extends \Psr\Clock\ClockInterface
    {
        /** Waits, or moves a frozen clock on, by the seconds; nothing for zero or less. */
        public function sleep(float|int $seconds): void;

        /** The same clock, answering in the zone. */
        public function withTimeZone(\DateTimeZone|string $timezone): static;
    }
} else {
    /** A clock, shaped like symfony/clock's and PSR-20's. */
    interface ClockInterface
    {
        /** The current instant. */
        public function now(): \DateTimeImmutable;

        /** Waits, or moves a frozen clock on, by the seconds; nothing for zero or less. */
        public function sleep(float|int $seconds): void;

        /** The same clock, answering in the zone. */
        public function withTimeZone(\DateTimeZone|string $timezone): static;
    }
}
