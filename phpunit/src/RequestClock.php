<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * Request clock tokens (docs/request-clock.md): a request to a server whose warpkit.request_clock_key
 * names the same key runs on the clock the token states, in its Warpkit-Clock header or its
 * warpkit_clock cookie. Minting needs the key file, not the module.
 */
final class RequestClock
{
    public const HEADER = 'Warpkit-Clock';
    public const COOKIE = 'warpkit_clock';
    public const MAX_LENGTH = 512;

    /** A token that freezes the clock of $host's requests at $at, in force for $for seconds. */
    public static function freeze(string $keyFile, int|float|string|\DateTimeInterface $at, string $host, int $for = 600): string
    {
        return self::mint(self::key($keyFile), $at, 0, $host, $for);
    }

    /** A token whose clock travels from $at at $speed, counted from now (the token's issue time). */
    public static function travel(string $keyFile, int|float|string|\DateTimeInterface $at, string $host, int|float $speed = 1, int $for = 600): string
    {
        return self::mint(self::key($keyFile), $at, $speed, $host, $for);
    }

    /**
     * The token itself, from the key's bytes: speed 0 freezes. $issuedAt (seconds, default now) is
     * the real instant a travel is counted from.
     */
    public static function mint(string $key, int|float|string|\DateTimeInterface $at, int|float $speed, string $host, int $for = 600, int|float|null $issuedAt = null): string
    {
        if (\strlen($key) < 32) {
            throw new \InvalidArgumentException('a request clock key has at least 32 bytes');
        }
        if ($for < 1) {
            throw new \InvalidArgumentException('a token is in force for 1 second at least');
        }
        $host = strtolower($host);
        if (!preg_match('/^[a-z0-9.\-:\[\]_]{1,255}$/', $host)) {
            throw new \InvalidArgumentException("not a host (name[:port]): $host");
        }
        $issued = $issuedAt ?? microtime(true);
        $fields = [
            'wk1',
            substr(hash('sha256', $key), 0, 16),
            self::seconds($at),
            self::speed($speed),
            self::seconds($issued),
            (string) ((int) floor($issued) + $for),
            $host,
        ];
        $signed = implode('~', $fields);
        return $signed . '~' . hash_hmac('sha256', $signed, $key);
    }

    /** The token the current request runs on (to forward to the services it calls), or null. */
    public static function current(): ?string
    {
        return \function_exists('warpkit_request_clock_token') ? \warpkit_request_clock_token() : null;
    }

    /** The key file warpkit.request_clock_key names, else $WARPKIT_REQUEST_CLOCK_KEY's. */
    public static function keyFile(): string
    {
        $file = (\extension_loaded('warpkit') ? (string) ini_get('warpkit.request_clock_key') : '') ?: (string) getenv('WARPKIT_REQUEST_CLOCK_KEY');
        if ($file === '') {
            throw new \RuntimeException('no request clock key file: set warpkit.request_clock_key or $WARPKIT_REQUEST_CLOCK_KEY, or name one');
        }
        return $file;
    }

    /** The key file's bytes, as the module reads them. */
    public static function key(string $keyFile): string
    {
        $key = @file_get_contents($keyFile);
        if ($key === false) {
            throw new \RuntimeException("cannot read the request clock key file $keyFile");
        }
        return $key;
    }

    /** Seconds to the microsecond, as the token writes them: "-1.5", "1330837567", "12.000001". */
    public static function seconds(int|float|string|\DateTimeInterface $at): string
    {
        if (\is_string($at)) {
            $at = preg_match('/^@?(-?\d+(?:\.\d{1,6})?)$/', $at, $m) ? $m[1] : new \DateTimeImmutable($at);
            if (\is_string($at)) {
                return $at;
            }
        }
        if ($at instanceof \DateTimeInterface) {
            [$sec, $usec] = [(int) $at->format('U'), (int) $at->format('u')];
        } elseif (\is_int($at)) {
            [$sec, $usec] = [$at, 0];
        } else {
            $sec = (int) floor($at);
            $usec = (int) round(($at - $sec) * 1e6);
            if ($usec === 1000000) {
                [$sec, $usec] = [$sec + 1, 0];
            }
        }
        if ($usec === 0) {
            return (string) $sec;
        }
        // A negative instant's fraction counts back from its second.
        $text = $sec < 0 ? sprintf('-%d.%06d', -($sec + 1), 1000000 - $usec) : sprintf('%d.%06d', $sec, $usec);
        return rtrim($text, '0');
    }

    /** 0, N or N/D: a fraction of whole numbers up to 1e9 as close to $speed as they come. */
    public static function speed(int|float $speed): string
    {
        if (!is_finite((float) $speed) || $speed < 0 || $speed > 1e9) {
            throw new \InvalidArgumentException("not a speed (0 to 1e9): $speed");
        }
        if (\is_int($speed) || floor($speed) === (float) $speed) {
            return (string) (int) $speed;
        }
        $den = 1000000;
        $num = (int) round($speed * $den);
        for ($a = $num, $b = $den; $b !== 0;) {
            [$a, $b] = [$b, $a % $b];
        }
        [$num, $den] = [intdiv($num, $a), intdiv($den, $a)];
        while ($num > 1000000000) {
            [$num, $den] = [intdiv($num, 10), max(1, intdiv($den, 10))];
        }
        return $den === 1 ? (string) $num : "$num/$den";
    }
}
