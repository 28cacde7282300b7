<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

use PHPUnit\Framework\TestCase;

// A test case's after-hooks stop at the first that throws, so the real clock is also put back
// where PHPUnit lets a test case see that: around the whole run (PHPUnit 9, whose runBare() may be
// overridden), or when the test did not succeed, tearDown() included (PHPUnit 10 and later, whose
// onNotSuccessfulTest() follows every after-hook).
if (class_exists(TestCase::class) && !(new \ReflectionMethod(TestCase::class, 'runBare'))->isFinal()) {
    /**
     * For PHPUnit test cases (9.6 and later): freeze, move and scale the clock PHP sees within a
     * test, with #[Freeze('2012-03-04 05:06:07')] or "@freeze 2012-03-04 05:06:07" on the test
     * method or class, or with freezeClock(), travelClock(), scaleClock() and returnToRealClock().
     * Every test starts and ends on the real clock, also when it fails, errs or is skipped.
     *
     * An instant is a Unix timestamp, a DateTimeInterface, or a date text read as
     * new DateTimeImmutable() reads it then (so "+1 day" is a day after the clock the test sees).
     */
    trait MocksClock
    {
        use ClockTestHooks;

        public function runBare(): void
        {
            try {
                parent::runBare();
            } finally {
                ClockControl::backToReal();
            }
        }
    }
} else {
    /**
     * For PHPUnit test cases (9.6 and later): freeze, move and scale the clock PHP sees within a
     * test, with #[Freeze('2012-03-04 05:06:07')] or "@freeze 2012-03-04 05:06:07" on the test
     * method or class, or with freezeClock(), travelClock(), scaleClock() and returnToRealClock().
     * Every test starts and ends on the real clock, also when it fails, errs or is skipped.
     *
     * An instant is a Unix timestamp, a DateTimeInterface, or a date text read as
     * new DateTimeImmutable() reads it then (so "+1 day" is a day after the clock the test sees).
     *
     * A test case that overrides onNotSuccessfulTest() itself should call
     * warpkit_return() there, or run with RealClockExtension, for a throwing tearDown().
     */
    trait MocksClock
    {
        use ClockTestHooks;

        protected function onNotSuccessfulTest(\Throwable $t): never
        {
            ClockControl::backToReal();
            parent::onNotSuccessfulTest($t);
        }
    }
}
