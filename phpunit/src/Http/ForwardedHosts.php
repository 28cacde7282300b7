<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Http;

use Warpkit\PHPUnit\RequestClock;

/**
 * The hosts a request clock token is sent to, and the token: the one given, else the one the
 * current request runs on (warpkit_request_clock_token()), so a service under test forwards the
 * clock its caller gave it, the way distributed tracing forwards its context.
 * @internal
 */
final class ForwardedHosts
{
    /** @var list<string> */
    private array $hosts;

    /** @param list<string> $hosts "api.test" (any port) or "api.test:8080" */
    public function __construct(array $hosts, private ?string $token = null)
    {
        $this->hosts = array_map('strtolower', $hosts);
    }

    /** The token for a request to $host (and $port, null for the scheme's), or null. */
    public function tokenFor(string $host, ?int $port): ?string
    {
        $host = strtolower($host);
        $authority = $port === null ? $host : "$host:$port";
        if (!\in_array($host, $this->hosts, true) && !\in_array($authority, $this->hosts, true)) {
            return null;
        }
        return $this->token ?? RequestClock::current();
    }

    /** The token for a request to the URL, or null. */
    public function tokenForUrl(string $url): ?string
    {
        $parts = parse_url($url);
        if (!\is_array($parts) || !isset($parts['host'])) {
            return null;
        }
        return $this->tokenFor($parts['host'], $parts['port'] ?? null);
    }
}
