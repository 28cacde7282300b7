<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Http;

use Psr\Http\Message\RequestInterface;
use Warpkit\PHPUnit\RequestClock;

/**
 * A Guzzle middleware that sets the Warpkit-Clock header on requests to the hosts named, and
 * takes it off every other request. Pushed onto a handler stack it sits below Guzzle's redirects,
 * so each redirect is checked again: one to a host not named carries no token.
 *
 *     $stack = HandlerStack::create();
 *     $stack->push(GuzzleMiddleware::forHosts(['api.test']));   // the current request's token
 *     $client = new Client(['handler' => $stack]);
 */
final class GuzzleMiddleware
{
    /** @param list<string> $hosts "api.test" (any port) or "api.test:8080" */
    public static function forHosts(array $hosts, ?string $token = null): callable
    {
        $forwarded = new ForwardedHosts($hosts, $token);
        return static function (callable $handler) use ($forwarded): callable {
            return static function (RequestInterface $request, array $options) use ($handler, $forwarded) {
                $uri = $request->getUri();
                $token = $forwarded->tokenFor($uri->getHost(), $uri->getPort());
                $request = $token === null
                    ? $request->withoutHeader(RequestClock::HEADER)
                    : $request->withHeader(RequestClock::HEADER, $token);
                return $handler($request, $options);
            };
        };
    }
}
