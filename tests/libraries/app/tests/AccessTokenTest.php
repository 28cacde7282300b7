<?php
namespace Shop\Tests;

use PHPUnit\Framework\Attributes\DataProvider;
use Shop\AccessToken;

final class AccessTokenTest extends ClockTestCase
{
    /**
     * @dataProvider ages
     */
    #[DataProvider('ages')]
    public function testValidForTenMinutes(int $age, ?string $opens): void
    {
        $tokens = new AccessToken('secret');
        warpkit_freeze(1700000000);
        $token = $tokens->issue('ada');
        warpkit_freeze(1700000000 + $age);
        $this->assertSame($opens, $tokens->verify($token));
    }

    public static function ages(): array
    {
        return [
            'at once' => [0, 'ada'],
            'after nine minutes' => [540, 'ada'],
            'the last second' => [599, 'ada'],
            'after ten minutes' => [600, null],
            'the next day' => [86400, null],
        ];
    }

    public function testForgedTokenOpensNothing(): void
    {
        $tokens = new AccessToken('secret');
        warpkit_freeze(1700000000);
        [$user, $expires, $mac] = explode('.', $tokens->issue('ada'));
        $this->assertNull($tokens->verify("ada.$expires.0$mac"));
        $this->assertNull($tokens->verify('ada.' . ($expires + 3600) . ".$mac"));
    }

    public function testTokenIssuedOnTheRealClockIsRealToo(): void
    {
        $tokens = new AccessToken('secret');
        $token = $tokens->issue('ada');
        $expires = (int) explode('.', $token)[1];
        $this->assertEqualsWithDelta(warpkit_orig_time() + AccessToken::LIFETIME, $expires, 1);
        $this->assertSame('ada', $tokens->verify($token));
    }
}
