<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * The clock PHP code sees: the mock clock while warpkit freezes, moves or scales it, the real clock
 * otherwise, and the real clock where the module is not loaded (so code given this clock runs
 * unchanged in production).
 */
final class Clock implements ClockInterface
{
    public function now(): \DateTimeImmutable
    {
        if (!\function_exists('warpkit_date_create_immutable')) {
            return new \DateTimeImmutable('now');
        }
        // Follows the mock clock also with warpkit.func_override=0.
        $now = \warpkit_date_create_immutable('now');
        if (!$now instanceof \DateTimeImmutable) {
            throw new \RuntimeException('warpkit could not read the clock (is date_create_immutable() disabled?)');
        }
        return $now;
    }
}
