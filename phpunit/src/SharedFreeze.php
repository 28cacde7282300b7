<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * Freezes the shared clock (the one every server and worker that names the file follows) for a
 * test method, or for every test of a class, at an instant: a date text or a Unix timestamp. The
 * file is warpkit.shared_clock's unless given. "@sharedFreeze 2012-03-04 05:06:07" does the same
 * (the setting's file). Needs the MocksClock trait; the shared clock is real again after the test.
 *
 * Should the run die before that, the module puts the clock back when the process ends (after a
 * fatal error, exit() or a timeout too); a process killed outright leaves a state that followers
 * stop answering from $expiresIn seconds of real time after it was written.
 */
#[\Attribute(\Attribute::TARGET_CLASS | \Attribute::TARGET_METHOD)]
final class SharedFreeze
{
    /** Seconds of real time a shared state the helper writes lasts, unless a test says otherwise. */
    public const EXPIRES_IN = 300;

    public function __construct(
        public int|string $at,
        public ?string $file = null,
        public int|float $expiresIn = self::EXPIRES_IN,
    ) {
    }
}
