<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Clock;
use Warpkit\PHPUnit\Tests\Support\ChildPhp;

final class ClockTest extends TestCase
{
    public function testNowIsTheMockClocksInstantAndThenTheRealOne(): void
    {
        $clock = new Clock();
        warpkit_freeze(new \DateTimeImmutable('2012-03-04 05:06:07.123456'));
        try {
            $now = $clock->now();
        } finally {
            warpkit_return();
        }
        self::assertSame(\DateTimeImmutable::class, get_class($now));
        self::assertSame('2012-03-04 05:06:07.123456', $now->format('Y-m-d H:i:s.u'));
        self::assertEqualsWithDelta((new \WarpkitOrigDateTimeImmutable())->getTimestamp(), $clock->now()->getTimestamp(), 1);
    }

    /** @return iterable<string, array{string, string}> */
    public static function psr20(): iterable
    {
        // PSR-20's interface, as psr/clock declares it.
        $psr = 'namespace Psr\Clock { interface ClockInterface { public function now(): \DateTimeImmutable; } }';
        yield 'psr/clock loaded' => [$psr, 'PSR-20 clock'];
        yield 'psr/clock absent' => ['', 'clock of its own'];
        // Installed but not yet loaded: found by the autoloader when the helper's interface is.
        $autoload = 'namespace { spl_autoload_register(function ($c) { if ($c === \'Psr\\Clock\\ClockInterface\') { eval('
            . var_export($psr, true) . '); } }); }';
        yield 'psr/clock autoloadable' => [$autoload, 'PSR-20 clock'];
    }

    /** @dataProvider psr20 */
    public function testTheClockIsAPsr20ClockWherePsrClockIsThere(string $prelude, string $expected): void
    {
        $probe = <<<'PHP'
            namespace {
                require BOOTSTRAP;
                warpkit_freeze(0);
                $clock = new Warpkit\PHPUnit\Clock();
                $psr = interface_exists(Psr\Clock\ClockInterface::class, false) && $clock instanceof Psr\Clock\ClockInterface;
                echo $psr ? 'PSR-20 clock' : 'clock of its own', ' at ', $clock->now()->format('Y-m-d'),
                    ', interface method ', (new ReflectionMethod(Warpkit\PHPUnit\ClockInterface::class, 'now'))->getReturnType();
            }
            PHP;
        $probe = str_replace('BOOTSTRAP', var_export(__DIR__ . '/bootstrap.php', true), $probe);
        self::assertSame(
            "$expected at 1970-01-01, interface method DateTimeImmutable",
            ChildPhp::runCode("<?php\n$prelude\n$probe\n")
        );
    }
}
