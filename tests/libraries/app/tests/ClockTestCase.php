<?php
namespace Shop\Tests;

use PHPUnit\Framework\TestCase;

/** Every test ends on the real clock, whatever it did to it. */
abstract class ClockTestCase extends TestCase
{
    protected function tearDown(): void
    {
        warpkit_return();
        parent::tearDown();
    }

    protected function travelDays(int $days): void
    {
        warpkit_travel(time() + $days * 86400);
    }
}
