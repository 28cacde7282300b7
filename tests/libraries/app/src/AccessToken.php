<?php
namespace Shop;

/** A signed token that opens the account for ten minutes after it was issued. */
final class AccessToken
{
    public const LIFETIME = 600;

    /** @var string */
    private $secret;

    public function __construct(string $secret)
    {
        $this->secret = $secret;
    }

    public function issue(string $user): string
    {
        $expires = time() + self::LIFETIME;
        return $user . '.' . $expires . '.' . hash_hmac('sha256', "$user.$expires", $this->secret);
    }

    /** The user the token opens the account of, or null when it is forged or expired. */
    public function verify(string $token): ?string
    {
        $parts = explode('.', $token);
        if (count($parts) !== 3) {
            return null;
        }
        [$user, $expires, $mac] = $parts;
        if (!hash_equals(hash_hmac('sha256', "$user.$expires", $this->secret), $mac)) {
            return null;
        }
        return time() < (int) $expires ? $user : null;
    }
}
