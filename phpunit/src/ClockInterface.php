<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit;

// PSR-20's interface when it can be loaded (psr/clock installed), so that Clock is a PSR-20 clock;
// the same method alone otherwise. Decided once, when this file is first loaded.
if (interface_exists(\Psr\Clock\ClockInterface::class)) {
    /** A clock: PSR-20's. */
    interface ClockInterface extends \Psr\Clock\ClockInterface
    {
    }
} else {
    /** A clock, shaped like PSR-20's. */
    interface ClockInterface
    {
        /** The current instant. */
        public function now(): \DateTimeImmutable;
    }
}
