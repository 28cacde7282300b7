<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

// One name for the PHPUnit extension on every PHPUnit, declared for the one that is loaded.
if (interface_exists(\PHPUnit\Runner\Extension\Extension::class)) {
    /**
     * Puts the clock back to real after every test, whatever its outcome, and after every test
     * class (its tearDownAfterClass() included), for suites that do not use MocksClock.
     * PHPUnit 10 and later, in phpunit.xml:
     *
     *     <extensions><bootstrap class="Warpkit\PHPUnit\RealClockExtension"/></extensions>
     */
    final class RealClockExtension implements \PHPUnit\Runner\Extension\Extension
    {
        public function bootstrap(
            \PHPUnit\TextUI\Configuration\Configuration $configuration,
            \PHPUnit\Runner\Extension\Facade $facade,
            \PHPUnit\Runner\Extension\ParameterCollection $parameters
        ): void {
            $facade->registerSubscribers(new Extension\RealClockAfterTest(), new Extension\RealClockAfterTestSuite());
        }
    }
} else {
    /**
     * Puts the clock back to real after every test, whatever its outcome, for suites that do not
     * use MocksClock. PHPUnit 9.6, in phpunit.xml:
     *
     *     <extensions><extension class="Warpkit\PHPUnit\RealClockExtension"/></extensions>
     */
    final class RealClockExtension implements \PHPUnit\Runner\AfterTestHook
    {
        public function executeAfterTest(string $test, float $time): void
        {
            ClockControl::backToReal();
        }
    }
}
