<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * Freezes the shared clock (the one every server and worker that names the file follows) for a
 * test method, or for every test of a class, at an instant: a date text or a Unix timestamp. The
 * file is warpkit.shared_clock's unless given. "@sharedFreeze 2012-03-04 05:06:07" does the same
 * (the setting's file). Needs the MocksClock trait; the shared clock is real again after the test.
 */
#[\Attribute(\Attribute::TARGET_CLASS | \Attribute::TARGET_METHOD)]
final class SharedFreeze
{
    public function __construct(public int|string $at, public ?string $file = null)
    {
    }
}
