<?php
// SPDX-License-Identifier: BSD-3-Clause

declare(strict_types=1);

namespace Warpkit\PHPUnit;

/**
 * What MocksClock does with the module: the calls, the instants, and reading #[Freeze] and
 * "@freeze". Not an interface of its own.
 *
 * @internal
 */
final class ClockControl
{
    /** Calls a clock control of the module; a refusal becomes an exception. */
    public static function call(string $function, mixed ...$arguments): void
    {
        if (!\extension_loaded('warpkit')) {
            throw new \LogicException(
                'The warpkit extension is not loaded: add extension=warpkit.so to php.ini, or run PHP with -d extension=warpkit.so.'
            );
        }
        // The module refuses with a warning and false; PHPUnit may turn the warning into an
        // exception first, which is as good.
        if ($function(...$arguments) !== true) {
            throw new \InvalidArgumentException("$function() refused its argument; the clock is unchanged.");
        }
    }

    /** The shared clock files a test moved ('' for the setting's), to put back to real after it. */
    private static array $sharedMoved = [];

    /** The real clock again, where the module is loaded; nothing otherwise. */
    public static function backToReal(): void
    {
        if (\extension_loaded('warpkit')) {
            \warpkit_return();
            self::sharedBackToReal();
        }
    }

    /** Every shared clock a test moved back to real, each once, whatever happens to the others. */
    public static function sharedBackToReal(): void
    {
        $moved = self::$sharedMoved;
        self::$sharedMoved = [];
        foreach (\array_keys($moved) as $file) {
            \warpkit_shared_return($file === '' ? null : (string) $file);
        }
    }

    /**
     * Calls a control of the shared clock; a refusal (its warning says why) becomes an exception.
     * A move ($argument given) also asks the module to put the clock back to real when this
     * process ends however it ends, and gives the state a real-time expiry, for a process killed
     * outright.
     */
    public static function callShared(
        string $function,
        ?string $file,
        int|float|\DateTimeInterface|null $argument = null,
        int|float $expiresIn = SharedFreeze::EXPIRES_IN,
    ): void {
        if (!\function_exists($function)) {
            throw new \LogicException(
                'The warpkit extension is not loaded, or is too old for the shared clock: load warpkit.so 1.3 or later.'
            );
        }
        $arguments = [$file];
        if ($argument !== null) {
            if (!\is_finite((float) $expiresIn) || $expiresIn <= 0) {
                throw new \InvalidArgumentException("The shared clock's expiry must be a number of seconds more than 0 (got $expiresIn).");
            }
            $arguments = self::takesExpiry($function) ? [$argument, $file, $expiresIn, true] : [$argument, $file];
        }
        // Marked first: a control that fails half-way is still put back.
        self::$sharedMoved[$file ?? ''] = true;
        if ($function(...$arguments) !== true) {
            throw new \InvalidArgumentException("$function() refused; the shared clock is unchanged.");
        }
    }

    /** Whether the module's shared controls take an expiry and a return at the end; said once when not. */
    private static function takesExpiry(string $function): bool
    {
        static $takes = null;
        if ($takes === null) {
            $takes = (new \ReflectionFunction($function))->getNumberOfParameters() >= 4;
            // Not a warning: PHPUnit would fail the test for it, and the after-test return still holds.
            if (!$takes && \defined('STDERR')) {
                \fwrite(\STDERR, "warpkit/phpunit: this warpkit.so's $function() takes no expiry: a run that dies "
                    . "mid-test leaves the shared clock mocked until it is returned (warpkit-clock return). "
                    . "Load a warpkit.so whose shared controls take \$expiresIn and \$returnAtEnd.\n");
            }
        }
        return $takes;
    }

    /** The instant a test freezes the shared clock at, and the file: its method's, else its class's. */
    public static function sharedFrozenInstantFor(string $class, string $method): ?SharedFreeze
    {
        $marker = self::markerFor($class, $method, SharedFreeze::class, 'sharedFreeze');
        return \is_string($marker) ? new SharedFreeze($marker) : $marker;
    }

    /** A Unix timestamp, a DateTimeInterface, or a date text read by DateTimeImmutable. */
    public static function instant(int|string|\DateTimeInterface $at): int|\DateTimeInterface
    {
        if (!\is_string($at)) {
            return $at;
        }
        if (\preg_match('/^\s*-?\d+\s*$/', $at)) {
            return (int) $at;
        }
        try {
            return new \DateTimeImmutable($at);
        } catch (\Exception $e) {
            throw new \InvalidArgumentException("Not an instant: '$at'.", 0, $e);
        }
    }

    /** Whether the mock clock stands still (frozen, or travelling at speed 0). */
    public static function isFrozen(): bool
    {
        if (!\function_exists('warpkit_date_create_immutable')) {
            return false;
        }
        if (\function_exists('warpkit_state')) {
            return ClockState::now()->standsStill();
        }
        // A module without a state reader: whether the mocked instant moves while a real
        // microsecond passes.
        $mocked = self::mockedMicroseconds();
        $real = (new \WarpkitOrigDateTimeImmutable())->format('Uu');
        while ((new \WarpkitOrigDateTimeImmutable())->format('Uu') === $real) {
            // a real microsecond at most
        }
        return self::mockedMicroseconds() === $mocked;
    }

    /**
     * Runs $block with the clock frozen at (or travelling from) the instant, then puts the clock
     * back as it was, also when $block throws; returns what $block returns.
     */
    public static function during(string $function, int|string|\DateTimeInterface $at, callable $block): mixed
    {
        if (!\extension_loaded('warpkit')) {
            self::call($function);  // the exception that says so
        }
        // An int or a date object: what the module takes, so it refuses nothing here.
        return $function(self::instant($at), $block);
    }

    /** The instant $seconds (to the microsecond) after $at. */
    public static function later(\DateTimeImmutable $at, float|int $seconds): \DateTimeImmutable
    {
        $whole = (int) \floor($seconds);
        $micro = (int) \round(($seconds - $whole) * 1e6);
        // In UTC: a relative "+N seconds" then never meets a change of the zone's offset.
        return $at->setTimezone(new \DateTimeZone('UTC'))
            ->modify(\sprintf('%+d seconds %+d usec', $whole, $micro))
            ->setTimezone($at->getTimezone());
    }

    private static function mockedMicroseconds(): string
    {
        $now = \warpkit_date_create_immutable('now');
        return $now instanceof \DateTimeImmutable ? $now->format('Uu') : '';
    }

    /** The instant a test is frozen at: its method's #[Freeze] or @freeze, else its class's, else none. */
    public static function frozenInstantFor(string $class, string $method): int|string|null
    {
        $marker = self::markerFor($class, $method, Freeze::class, 'freeze');
        return $marker instanceof Freeze ? $marker->at : $marker;
    }

    /**
     * A test's marker: the first #[$attribute] (as an instance) or @$tag (its text) of its method,
     * else of its class or a parent class; null when there is none.
     */
    private static function markerFor(string $class, string $method, string $attribute, string $tag): object|string|null
    {
        $scopes = [];
        if ($method !== '' && \method_exists($class, $method)) {
            $scopes[] = new \ReflectionMethod($class, $method);
        }
        for ($c = new \ReflectionClass($class); $c; $c = $c->getParentClass()) {
            $scopes[] = $c;
        }
        foreach ($scopes as $scope) {
            $attributes = $scope->getAttributes($attribute);
            if ($attributes) {
                return $attributes[0]->newInstance();
            }
            if (\preg_match('/^[ \t]*(?:\/\*\*|\*)[ \t]*@' . $tag . '[ \t]+(.+?)[ \t]*(?:\*\/)?$/m', (string) $scope->getDocComment(), $m)) {
                return $m[1];
            }
        }
        return null;
    }
}
