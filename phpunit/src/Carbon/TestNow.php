<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Carbon;

use Carbon\Carbon;
use Carbon\CarbonImmutable;
use Warpkit\PHPUnit\ClockControl;

/**
 * Carbon's test-now and warpkit's clock in one state. While Carbon has a test-now, Carbon objects
 * answer from it whatever warpkit shows; PHP's own functions (time(), date(), new DateTime()) and
 * everything built on them answer from warpkit. These keep the two at one instant.
 */
final class TestNow
{
    /**
     * Sets Carbon's test-now, as Carbon::setTestNow() reads its argument, on Carbon and
     * CarbonImmutable alike, and freezes warpkit at that instant; null puts both back to real.
     */
    public static function set(mixed $testNow = null): void
    {
        Carbon::setTestNow($testNow);
        $set = Carbon::getTestNow();
        // A Closure is asked afresh on each read, so each class gets it; anything else is one
        // instant, read once (a relative text such as "+1 day" is not read twice).
        CarbonImmutable::setTestNow($set instanceof \Closure || $set === null ? $set : CarbonImmutable::instance($set));
        self::follow();
    }

    /**
     * Freezes warpkit at Carbon's test-now (Carbon's, else CarbonImmutable's), or returns it to the
     * real clock when neither has one. For code that sets Carbon's test-now by itself.
     */
    public static function follow(): void
    {
        foreach ([Carbon::class, CarbonImmutable::class] as $class) {
            if (\class_exists($class) && $class::hasTestNow()) {
                ClockControl::call('warpkit_freeze', $class::now());
                return;
            }
        }
        ClockControl::backToReal();
    }
}
