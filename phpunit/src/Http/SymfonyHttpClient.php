<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit\Http;

use Symfony\Contracts\HttpClient\HttpClientInterface;
use Symfony\Contracts\HttpClient\ResponseInterface;
use Symfony\Contracts\HttpClient\ResponseStreamInterface;
use Warpkit\PHPUnit\RequestClock;

/**
 * A Symfony HttpClient that sets the Warpkit-Clock header on requests to the hosts named and on
 * no other. It follows redirects itself (up to the request's max_redirects, 20 by default), each
 * hop checked again: one to a host not named carries no token. A response that redirects is
 * waited for before the next hop is sent.
 *
 *     $client = new SymfonyHttpClient(HttpClient::create(), ['api.test']);
 */
final class SymfonyHttpClient implements HttpClientInterface
{
    private ForwardedHosts $forwarded;

    /** @param list<string> $hosts "api.test" (any port) or "api.test:8080" */
    public function __construct(private HttpClientInterface $client, array $hosts, ?string $token = null)
    {
        $this->forwarded = new ForwardedHosts($hosts, $token);
    }

    public function request(string $method, string $url, array $options = []): ResponseInterface
    {
        $left = $options['max_redirects'] ?? 20;
        $options['max_redirects'] = 0;
        for (;;) {
            $response = $this->client->request($method, $url, $this->withToken($url, $options));
            $status = $response->getStatusCode();
            $location = $response->getHeaders(false)['location'][0] ?? null;
            if ($status < 300 || $status >= 400 || $location === null || $left-- <= 0) {
                return $response;
            }
            $url = self::resolve($url, $location);
            if ($status === 303 || (($status === 301 || $status === 302) && $method === 'POST')) {
                $method = 'GET';
                unset($options['body'], $options['json']);
            }
            $response->cancel();
        }
    }

    public function stream($responses, ?float $timeout = null): ResponseStreamInterface
    {
        return $this->client->stream($responses, $timeout);
    }

    public function withOptions(array $options): static
    {
        $clone = clone $this;
        // Symfony's clients have it from 5.3 on.
        $clone->client = $this->client->withOptions($options);
        return $clone;
    }

    private function withToken(string $url, array $options): array
    {
        $headers = [];
        foreach ($options['headers'] ?? [] as $name => $value) {
            if (\is_int($name)) {
                // "Name: value" lines
                if (stripos((string) $value, RequestClock::HEADER . ':') !== 0) {
                    $headers[] = $value;
                }
            } elseif (strcasecmp($name, RequestClock::HEADER) !== 0) {
                $headers[$name] = $value;
            }
        }
        $token = $this->forwarded->tokenForUrl($url);
        if ($token !== null) {
            $headers[RequestClock::HEADER] = $token;
        }
        $options['headers'] = $headers;
        return $options;
    }

    // An absolute URL for a Location header, from the URL that answered it.
    private static function resolve(string $base, string $location): string
    {
        if (preg_match('~^[a-z][a-z0-9+.-]*://~i', $location)) {
            return $location;
        }
        $b = parse_url($base);
        $origin = $b['scheme'] . '://' . $b['host'] . (isset($b['port']) ? ':' . $b['port'] : '');
        if (str_starts_with($location, '//')) {
            return $b['scheme'] . ':' . $location;
        }
        if (str_starts_with($location, '/')) {
            return $origin . $location;
        }
        $path = $b['path'] ?? '/';
        return $origin . substr($path, 0, strrpos($path, '/') + 1) . $location;
    }
}
