<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Extension;

use PHPUnit\Event\TestSuite\Finished;
use PHPUnit\Event\TestSuite\FinishedSubscriber;
use Warpkit\PHPUnit\ClockControl;

/**
 * RealClockExtension's: the real clock once a test class (or any suite) has finished, so that a
 * clock mocked in setUpBeforeClass() or tearDownAfterClass() does not reach the next class.
 *
 * @internal
 */
final class RealClockAfterTestSuite implements FinishedSubscriber
{
    public function notify(Finished $event): void
    {
        ClockControl::backToReal();
    }
}
