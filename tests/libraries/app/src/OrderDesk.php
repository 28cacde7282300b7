<?php
namespace Shop;

use Illuminate\Support\Carbon;
use Illuminate\Support\DateFactory;
use Monolog\Logger;

/** Takes orders, logs them, and promises a delivery day: two working days on, none on weekends. */
final class OrderDesk
{
    /** @var Logger */
    private $log;
    /** @var DateFactory */
    private $dates;

    public function __construct(Logger $log)
    {
        $this->log = $log;
        $this->dates = new DateFactory();
    }

    /** @return array{number: string, placed: Carbon, delivery: Carbon} */
    public function place(string $item): array
    {
        $placed = $this->dates->now();
        // After 14:00 the order counts from the next day.
        $from = $placed->hour >= 14 ? $this->dates->tomorrow() : $this->dates->today();
        $delivery = $from->copy()->addWeekdays(2);
        $number = $placed->format('Ymd-His');
        $this->log->info('order {number} placed', ['number' => $number, 'item' => $item]);
        return ['number' => $number, 'placed' => $placed, 'delivery' => $delivery];
    }
}
