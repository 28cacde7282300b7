<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests;

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Http\ForwardedHosts;
use Warpkit\PHPUnit\MocksClock;
use Warpkit\PHPUnit\RequestClock;

final class RequestClockTest extends TestCase
{
    use MocksClock;

    private const KEY = '0123456789abcdef0123456789abcdef';

    public function testTokenFieldsAndSignature(): void
    {
        $token = RequestClock::mint(self::KEY, new \DateTimeImmutable('2012-03-04 05:06:07.25 UTC'), 0, 'App.Test:8080', 90, 1000.5);
        $fields = explode('~', $token);
        self::assertSame(['wk1', substr(hash('sha256', self::KEY), 0, 16), '1330837567.25', '0', '1000.5', '1090', 'app.test:8080'], \array_slice($fields, 0, 7));
        self::assertSame(hash_hmac('sha256', implode('~', \array_slice($fields, 0, 7)), self::KEY), $fields[7]);
        self::assertLessThanOrEqual(RequestClock::MAX_LENGTH, \strlen($token));
    }

    public function testInstantsAndSpeeds(): void
    {
        $cases = [[-1.5, '-1.5'], ['@-2.000001', '-2.000001'], [0, '0'], ['2000-01-01 00:00 UTC', '946684800'], [12.0000001, '12']];
        foreach ($cases as [$at, $text]) {
            self::assertSame($text, RequestClock::seconds($at), var_export($at, true));
        }
        foreach ([[0, '0'], [60, '60'], [0.5, '1/2'], [1.25, '5/4'], [2.0, '2']] as [$speed, $text]) {
            self::assertSame($text, RequestClock::speed($speed));
        }
        $this->expectException(\InvalidArgumentException::class);
        RequestClock::speed(-1);
    }

    public function testRefusesShortKeysAndOtherHosts(): void
    {
        foreach ([fn () => RequestClock::mint('short', 1, 0, 'h'), fn () => RequestClock::mint(self::KEY, 1, 0, 'a b'),
                  fn () => RequestClock::mint(self::KEY, 1, 0, 'h', 0)] as $mint) {
            try {
                $mint();
                self::fail('minted');
            } catch (\InvalidArgumentException $e) {
                self::assertNotSame('', $e->getMessage());
            }
        }
    }

    public function testTheTraitMintsWithTheKeyFileNamed(): void
    {
        $file = tempnam(sys_get_temp_dir(), 'warpkit-key-');
        file_put_contents($file, self::KEY);
        try {
            $token = $this->requestClockToken('api.test', 86400, 2, 60, $file);
        } finally {
            unlink($file);
        }
        self::assertSame(['86400', '2', 'api.test'], [explode('~', $token)[2], explode('~', $token)[3], explode('~', $token)[6]]);
    }

    public function testForwardedHosts(): void
    {
        $hosts = new ForwardedHosts(['api.test', 'Other.Test:8080'], 'TOKEN');
        self::assertSame('TOKEN', $hosts->tokenForUrl('http://API.test:9000/x'));
        self::assertSame('TOKEN', $hosts->tokenForUrl('https://other.test:8080/'));
        self::assertNull($hosts->tokenForUrl('https://other.test/'));
        self::assertNull($hosts->tokenForUrl('http://api.test.evil/'));
        self::assertNull($hosts->tokenForUrl('not a url'));
        // Outside a request with a token, nothing is forwarded.
        self::assertNull((new ForwardedHosts(['api.test']))->tokenForUrl('http://api.test/'));
    }
}
