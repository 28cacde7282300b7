<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * Freezes the clock for a test method, or for every test of a class, at an instant: a date text
 * (read as new DateTimeImmutable() reads it, in the default time zone) or a Unix timestamp.
 * The annotation "@freeze 2012-03-04 05:06:07" does the same. Needs the MocksClock trait.
 */
#[\Attribute(\Attribute::TARGET_CLASS | \Attribute::TARGET_METHOD)]
final class Freeze
{
    public function __construct(public int|string $at)
    {
    }
}
