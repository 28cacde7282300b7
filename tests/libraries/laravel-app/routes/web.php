<?php

use App\Models\Order;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\Route;

// A page that counts down to an offer's end, from Carbon and from PHP's own clock.
Route::get('/offer', function () {
    $ends = Carbon::parse('2031-01-01 00:00:00');
    $left = (int) Carbon::now()->diffInDays($ends, false);
    $state = $left > 0 ? "ends in $left days" : 'has ended';
    return "<p>The offer $state.</p><p>Served at " . date('Y-m-d H:i:s T') . ' (' . time() . ')</p>';
});

Route::get('/orders/{id}', function (string $id) {
    $order = Order::findOrFail($id);
    return [
        'placed' => $order->created_at->format('Y-m-d H:i:s'),
        'shipped' => $order->shipped_at?->format('Y-m-d H:i:s'),
    ];
});
