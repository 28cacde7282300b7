<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Extension;

use PHPUnit\Event\Test\Finished;
use PHPUnit\Event\Test\FinishedSubscriber;
use Warpkit\PHPUnit\ClockControl;

/**
 * RealClockExtension's: the real clock once a test has finished, after its last hook.
 *
 * @internal
 */
final class RealClockAfterTest implements FinishedSubscriber
{
    public function notify(Finished $event): void
    {
        ClockControl::backToReal();
    }
}
