<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Laravel;

use Illuminate\Support\Carbon;
use Warpkit\PHPUnit\Carbon\TestNow;

/**
 * What InteractsWithWarpkit's travel() returns: Laravel's Wormhole, with warpkit frozen at the
 * instant each of its moves gives Carbon, during the callback and after it.
 */
class Wormhole extends \Illuminate\Foundation\Testing\Wormhole
{
    public static function back()
    {
        Carbon::setTestNow();
        TestNow::follow();
        return Carbon::now();
    }

    /** Every move of Laravel's Wormhole sets Carbon's test-now, then ends here. */
    protected function handleCallback($callback)
    {
        TestNow::follow();
        try {
            return parent::handleCallback($callback);
        } finally {
            TestNow::follow();
        }
    }
}
