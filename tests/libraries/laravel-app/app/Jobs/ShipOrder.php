<?php

declare(strict_types=1);

namespace App\Jobs;

use App\Models\Order;
use Illuminate\Contracts\Queue\ShouldQueue;
use Illuminate\Foundation\Queue\Queueable;

/** Ships an order now: its time from Carbon, its label from PHP's own date() and time(). */
final class ShipOrder implements ShouldQueue
{
    use Queueable;

    public function __construct(public Order $order)
    {
    }

    public function handle(): void
    {
        $this->order->shipped_at = now();
        $this->order->label = 'shipped ' . date('Y-m-d H:i:s', time());
        $this->order->save();
    }
}
