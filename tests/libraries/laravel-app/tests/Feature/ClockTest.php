<?php

declare(strict_types=1);

namespace Tests\Feature;

use App\Jobs\ShipOrder;
use App\Models\Order;
use Illuminate\Support\Carbon;
use Tests\TestCase;
use Warpkit\PHPUnit\Freeze;

final class ClockTest extends TestCase
{
    public function testThePageCountsDownOnTheFrozenClockAndEndsAfterATravel(): void
    {
        $this->travelTo('2030-12-29 09:00:00 UTC');
        $this->get('/offer')
            ->assertOk()
            ->assertSee('The offer ends in 2 days.')
            ->assertSee('Served at 2030-12-29 10:00:00 CET (1924765200)', false);

        $this->travel(3)->days();
        $this->get('/offer')->assertSee('The offer has ended.')->assertSee('Served at 2031-01-01 10:00:00 CET');

        $this->travelBack();
        $this->get('/offer')->assertSee('Served at ' . (new \WarpkitOrigDateTime())->setTimezone(new \DateTimeZone('Europe/Paris'))->format('Y-m-d'));
    }

    #[Freeze('2012-03-04 05:06:07 UTC')]
    public function testEloquentTimestampsAndAnInlineJobFollowTheClock(): void
    {
        // warpkit's freeze alone: Carbon has no test-now and reads PHP's clock.
        self::assertFalse(Carbon::hasTestNow());
        $order = Order::create(['label' => 'placed']);
        self::assertSame('2012-03-04 06:06:07', $order->created_at->format('Y-m-d H:i:s'));
        self::assertSame(1330837567, $order->fresh()->created_at->getTimestamp());

        // Laravel's travel() moves warpkit with Carbon; the sync queue runs the job at once.
        $this->travel(1)->day();
        ShipOrder::dispatch($order);
        $shipped = $order->fresh();
        self::assertSame('2012-03-05 06:06:07', $shipped->shipped_at->format('Y-m-d H:i:s'));
        self::assertSame('shipped 2012-03-05 06:06:07', $shipped->label);
        self::assertSame('2012-03-05 06:06:07', $shipped->updated_at->format('Y-m-d H:i:s'));

        $this->getJson("/orders/{$order->id}")
            ->assertExactJson(['placed' => '2012-03-04 06:06:07', 'shipped' => '2012-03-05 06:06:07']);
    }

    public function testAFakedSleepMovesTheJobsTime(): void
    {
        $this->freezeTime();
        $this->fakeSleep();
        $order = Order::create(['label' => 'placed']);
        \Illuminate\Support\Sleep::for(90)->minutes();
        ShipOrder::dispatch($order);
        $shipped = $order->fresh();
        self::assertSame(5400, (int) $order->created_at->diffInSeconds($shipped->shipped_at));
        self::assertSame('shipped ' . date('Y-m-d H:i:s', $order->created_at->getTimestamp() + 5400), $shipped->label);
    }
}
