<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Laravel;

use Illuminate\Foundation\Testing\Concerns\InteractsWithTime;
use Warpkit\PHPUnit\Carbon\TestNow;
use Warpkit\PHPUnit\MocksClock;

/**
 * For Laravel test cases: Laravel's travel(), travelTo(), travelBack(), freezeTime() and
 * freezeSecond() set Carbon's test-now as they always do, and warpkit follows it, so Carbon,
 * now(), time(), date(), new DateTime() and all built on them show one instant: frozen where
 * Laravel freezes Carbon, real again where Laravel clears it (travelBack(), the end of a callback,
 * Laravel's tearDown()). With MocksClock's #[Freeze], freezeClock() and the rest besides.
 */
trait InteractsWithWarpkit
{
    use MocksClock;
    use InteractsWithTime {
        InteractsWithTime::travelTo as private laravelTravelTo;
    }

    public function travel($value)
    {
        return new Wormhole($value);
    }

    public function travelTo($date, $callback = null)
    {
        if ($callback) {
            $inner = $callback;
            $callback = static function (...$arguments) use ($inner) {
                TestNow::follow();
                return $inner(...$arguments);
            };
        }
        try {
            return $this->laravelTravelTo($date, $callback);
        } finally {
            // Also when the callback throws: Laravel then leaves Carbon's test-now set.
            TestNow::follow();
        }
    }

    public function travelBack()
    {
        return Wormhole::back();
    }
}
