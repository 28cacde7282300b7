<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit;

use PHPUnit\Framework\TestCase;

// Where PHPUnit lets a test case wrap its run (PHPUnit 9), the real clock is also put back after
// tearDown() and the other after-hooks, even when one of them throws; PHPUnit 10 and later run
// the After hook alone.
if (class_exists(TestCase::class) && !(new \ReflectionMethod(TestCase::class, 'runBare'))->isFinal()) {
    /**
     * For PHPUnit test cases (9.6 to 11): freeze, move and scale the clock PHP sees within a test,
     * with #[Freeze('2012-03-04 05:06:07')] or "@freeze 2012-03-04 05:06:07" on the test method or
     * class, or with freezeClock(), travelClock(), scaleClock() and returnToRealClock(). Every
     * test starts and ends on the real clock, also when it fails, errs or is skipped.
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
                if (\extension_loaded('warpkit')) {
                    \warpkit_return();
                }
            }
        }
    }
} else {
    /**
     * For PHPUnit test cases (9.6 to 11): freeze, move and scale the clock PHP sees within a test,
     * with #[Freeze('2012-03-04 05:06:07')] or "@freeze 2012-03-04 05:06:07" on the test method or
     * class, or with freezeClock(), travelClock(), scaleClock() and returnToRealClock(). Every
     * test starts and ends on the real clock, also when it fails, errs or is skipped.
     *
     * An instant is a Unix timestamp, a DateTimeInterface, or a date text read as
     * new DateTimeImmutable() reads it then (so "+1 day" is a day after the clock the test sees).
     */
    trait MocksClock
    {
        use ClockTestHooks;
    }
}
