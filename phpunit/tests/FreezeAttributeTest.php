<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\ClockControl;
use Warpkit\PHPUnit\Freeze;
use Warpkit\PHPUnit\MocksClock;
use Warpkit\PHPUnit\Tests\fixtures\AnnotatedCase;
use Warpkit\PHPUnit\Tests\fixtures\AttributedCase;
use Warpkit\PHPUnit\Tests\fixtures\PlainCase;

#[Freeze('2001-02-03 04:05:06')]
final class FreezeAttributeTest extends TestCase
{
    use MocksClock;

    #[Freeze('2012-03-04 05:06:07')]
    public function testTheMethodsAttributeFreezesItsTest(): void
    {
        self::assertSame('2012-03-04 05:06:07', date('Y-m-d H:i:s'));
        self::assertSame(1330837567, time());
        self::assertSame('2012-03-04 05:06:07.000000', (new \DateTimeImmutable())->format('Y-m-d H:i:s.u'));
        self::assertSame(1330837567.0, microtime(true));
    }

    /**
     * @freeze 1999-12-31 23:59:59
     */
    public function testTheMethodsAnnotationFreezesItsTest(): void
    {
        self::assertSame('1999-12-31 23:59:59', date('Y-m-d H:i:s'));
    }

    public function testTheClassAttributeFreezesTestsWithoutTheirOwn(): void
    {
        self::assertSame('2001-02-03 04:05:06', date('Y-m-d H:i:s'));
    }

    #[Freeze(0)]
    public function testATestMayStillMoveTheClock(): void
    {
        self::assertSame(0, time());
        $this->freezeClock('2020-02-29');
        self::assertSame('2020-02-29', date('Y-m-d'));
    }

    /** @return iterable<string, array{class-string, string, int|string|null}> */
    public static function declarations(): iterable
    {
        yield 'method attribute over the class attribute' => [AttributedCase::class, 'testWithAttribute', '2012-03-04 05:06:07'];
        yield 'an integer attribute' => [AttributedCase::class, 'testWithTimestamp', 86400];
        yield 'method annotation over the class attribute' => [AttributedCase::class, 'testWithAnnotation', '1999-12-31 23:59:59'];
        yield 'one-line annotation' => [AttributedCase::class, 'testWithOneLineAnnotation', '@0'];
        yield 'the class attribute' => [AttributedCase::class, 'testWithoutFreeze', '2001-02-03 04:05:06'];
        yield 'a parent class annotation' => [AnnotatedCase::class, 'testWithoutFreeze', 'first monday of january 2024'];
        yield 'nothing anywhere' => [PlainCase::class, 'testAnything', null];
    }

    /** @dataProvider declarations */
    #[DataProvider('declarations')]
    public function testTheInstantATestIsFrozenAt(string $class, string $method, int|string|null $expected): void
    {
        self::assertSame($expected, ClockControl::frozenInstantFor($class, $method));
    }
}
