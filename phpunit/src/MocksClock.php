<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

use PHPUnit\Framework\TestCase;

// PHPUnit 9 finds hook methods by their doc-comment tags, 10 and later by their attributes (12 and
// later by nothing else). A test case's after-hooks stop at the first that throws, so the real
// clock is also put back where PHPUnit lets a test case see that: around the whole run (PHPUnit 9,
// whose runBare() may be overridden), or when the test did not succeed, tearDown() included
// (PHPUnit 10 and later, whose onNotSuccessfulTest() follows every after-hook; 13 has no runBare()).
if (class_exists(TestCase::class) && method_exists(TestCase::class, 'runBare')
    && !(new \ReflectionMethod(TestCase::class, 'runBare'))->isFinal()) {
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

        /**
         * Starts each test on the real clock, frozen where the test or its class says so.
         *
         * @before
         */
        public function warpkitClockBeforeTest(): void
        {
            $this->warpkitStartTest();
        }

        /**
         * Puts the real clock back after each test, whatever its outcome.
         *
         * @after
         */
        public function warpkitClockAfterTest(): void
        {
            ClockControl::backToReal();
        }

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

        /** Starts each test on the real clock, frozen where the test or its class says so. */
        #[\PHPUnit\Framework\Attributes\Before]
        public function warpkitClockBeforeTest(): void
        {
            $this->warpkitStartTest();
        }

        /** Puts the real clock back after each test, whatever its outcome. */
        #[\PHPUnit\Framework\Attributes\After]
        public function warpkitClockAfterTest(): void
        {
            ClockControl::backToReal();
        }

        protected function onNotSuccessfulTest(\Throwable $t): never
        {
            ClockControl::backToReal();
            parent::onNotSuccessfulTest($t);
        }
    }
}
