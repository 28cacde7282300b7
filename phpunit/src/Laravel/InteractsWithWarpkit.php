<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Laravel;

use Illuminate\Foundation\Testing\Concerns\InteractsWithTime;
use Illuminate\Support\Carbon;
use Illuminate\Support\Sleep;
use Warpkit\PHPUnit\Carbon\TestNow;
use Warpkit\PHPUnit\MocksClock;

/**
 * For Laravel test cases: Laravel's travel(), travelTo(), travelBack(), freezeTime() and
 * freezeSecond() set Carbon's test-now as they always do, and warpkit follows it, so Carbon,
 * now(), time(), date(), new DateTime() and all built on them show one instant: frozen where
 * Laravel freezes Carbon, real again where Laravel clears it (travelBack(), the end of a callback,
 * Laravel's tearDown()). With MocksClock's #[Freeze], freezeClock() and the rest besides; and
 * fakeSleep(), Laravel's Sleep::fake() with warpkit following each faked sleep.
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

    /**
     * Laravel's Sleep::fake(true, $syncWithCarbon), and warpkit frozen where Carbon's test-now is
     * after each faked sleep: with the sync (also one Sleep::syncWithCarbon() turns on later) a
     * sleep moves Carbon, time(), date() and new DateTime() on together. Sleep::fake() forgets
     * the callbacks given before it, so a later Sleep::fake() of the test's own undoes this.
     */
    public function fakeSleep(bool $syncWithCarbon = true): void
    {
        Sleep::fake(true, $syncWithCarbon);
        Sleep::whenFakingSleep(static function (): void {
            // Without the sync Carbon is not moved: warpkit stays as it is.
            if (Carbon::hasTestNow()) {
                TestNow::follow();
            }
        });
    }
}
