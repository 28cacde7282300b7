<?php
namespace Shop\Tests;

use Monolog\Handler\TestHandler;
use Monolog\Logger;
use PHPUnit\Framework\Attributes\DataProvider;
use Shop\OrderDesk;

final class OrderDeskTest extends ClockTestCase
{
    /**
     * @dataProvider orders
     */
    #[DataProvider('orders')]
    public function testDeliveryDay(string $now, string $delivery): void
    {
        warpkit_freeze(new \DateTime($now));
        $desk = new OrderDesk(new Logger('orders', [new TestHandler()]));
        $this->assertSame($delivery, $desk->place('teapot')['delivery']->format('Y-m-d l'));
    }

    public static function orders(): array
    {
        return [
            'Monday morning' => ['2024-05-06 09:00:00', '2024-05-08 Wednesday'],
            'Monday after two' => ['2024-05-06 14:00:00', '2024-05-09 Thursday'],
            'Thursday morning' => ['2024-05-09 10:00:00', '2024-05-13 Monday'],
            'Friday evening' => ['2024-05-10 19:00:00', '2024-05-14 Tuesday'],
            'Saturday' => ['2024-05-11 11:00:00', '2024-05-14 Tuesday'],
        ];
    }

    public function testTheLogRecordsTheMockedTime(): void
    {
        $handler = new TestHandler();
        $desk = new OrderDesk(new Logger('orders', [$handler]));
        warpkit_freeze(new \DateTime('2024-05-06 09:15:30.125000'));
        $order = $desk->place('teapot');
        $this->assertSame('20240506-091530', $order['number']);
        $record = $handler->getRecords()[0];
        $this->assertSame('2024-05-06 09:15:30.125000 CEST', $record['datetime']->format('Y-m-d H:i:s.u T'));
    }

    public function testOrdersPlacedWhileTheClockRunsFastAreLoggedInOrder(): void
    {
        $handler = new TestHandler();
        $desk = new OrderDesk(new Logger('orders', [$handler]));
        warpkit_travel(new \DateTime('2024-05-06 09:00:00'));
        warpkit_scale(3600);              // an hour a second
        $first = $desk->place('teapot');
        usleep(300000);
        $second = $desk->place('cup');
        $hours = $first['placed']->floatDiffInHours($second['placed']);  // signed in Carbon 3, absolute in 2
        $this->assertGreaterThanOrEqual(0.3, $hours);
        $this->assertLessThan(24, $hours);
        [$a, $b] = $handler->getRecords();
        $this->assertLessThan($b['datetime'], $a['datetime']);
        $this->assertSame('2024-05-06', $a['datetime']->format('Y-m-d'));
    }
}
