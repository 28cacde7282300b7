<?php
namespace Shop\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use Shop\Subscription;

final class SubscriptionTest extends ClockTestCase
{
    public function testActiveFromTheStartOnTheRealClock(): void
    {
        $subscription = Subscription::start();
        $this->assertTrue($subscription->isActive());
        $this->assertSame(date('Y-m-d', strtotime('+30 days', warpkit_orig_time())), $subscription->expiresAt()->format('Y-m-d'));
    }

    /**
     * @dataProvider journeys
     */
    #[DataProvider('journeys')]
    public function testTravellingOn(int $days, bool $active, int $left): void
    {
        warpkit_freeze(new \DateTime('2024-01-10 10:00:00'));
        $subscription = Subscription::start();
        $this->assertSame(30, $subscription->daysLeft());
        $this->travelDays($days);         // and the clock runs on from there
        $this->assertSame($active, $subscription->isActive());
        $this->assertSame($left, $subscription->daysLeft());
    }

    public static function journeys(): array
    {
        return [
            'a day on' => [1, true, 29],
            'the twenty-ninth day' => [29, true, 1],
            'past the thirty days' => [31, false, 0],
            'a year on' => [365, false, 0],
        ];
    }

    public function testEndsToTheSecond(): void
    {
        warpkit_freeze(new \DateTime('2024-01-31 12:00:00'));
        $subscription = Subscription::start();
        $this->assertSame('2024-03-01 12:00:00', $subscription->expiresAt()->format('Y-m-d H:i:s'));
        warpkit_freeze(new \DateTime('2024-03-01 11:59:59'));
        $this->assertTrue($subscription->isActive());
        warpkit_freeze(new \DateTime('2024-03-01 12:00:00'));
        $this->assertFalse($subscription->isActive());
    }

    /**
     * @dataProvider reminderDays
     */
    #[DataProvider('reminderDays')]
    public function testReminderGoesOutThreeDaysBeforeTheEnd(string $now, bool $due): void
    {
        warpkit_freeze(new \DateTime('2024-06-01 18:30:00'));
        $subscription = Subscription::start();   // ends 2024-07-01 18:30
        warpkit_freeze(new \DateTime($now));
        $this->assertSame($due, $subscription->reminderDue());
    }

    public static function reminderDays(): array
    {
        return [
            'four days before' => ['2024-06-27 12:00:00', false],
            'the morning before 9' => ['2024-06-28 08:59:59', false],
            'the morning at 9' => ['2024-06-28 09:00:00', true],
            'the last day' => ['2024-07-01 18:29:59', true],
            'after the end' => ['2024-07-01 18:30:00', false],
        ];
    }
}
