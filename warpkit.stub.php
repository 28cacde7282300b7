<?php

/**
 * SPDX-License-Identifier: BSD-3-Clause
 *
 * The functions and classes of the warpkit module.
 *
 * warpkit_arginfo.h (PHP 8) and warpkit_legacy_arginfo.h (PHP 7.4) are generated from this file by
 * the host's own gen_stub.php (scripts/pecl-check.sh --arginfo); the module's function list and the
 * methods of Warpkit come from them. The originals the module keeps callable are declared in
 * warpkit_originals.stub.php. tests/module/stub_matches_reflection.phpt checks that the loaded
 * module and both files agree.
 *
 * @generate-function-entries
 * @generate-legacy-arginfo
 */

// Why these types. PHP 8 holds an internal function to its declared types: a debug engine aborts
// any call that breaks them without throwing, and opcache's optimizer and JIT reason from the
// declared return type. So each type says what the function does, not what it would like to get:
// - warpkit_freeze() and warpkit_travel() take a DateTimeInterface, or whatever the engine would
//   take for an int parameter in the caller's mode, and answer anything else with a warning and
//   false, never a TypeError. So the parameter is untyped (its doc type says what is used): the
//   function judges every value itself, a debug engine's signature check agrees with it, and the
//   engine's own conversion names int in its deprecations. Declared int|DateTimeInterface, a
//   refused value without a throw would abort a debug engine; declared mixed, the engine would
//   name "mixed" in them. The one parameter is required: a wrong count is the engine's own error.
// - warpkit_scale() refuses a non-integer through the engine's own argument check (a TypeError
//   on PHP 8), a float or numeric string with a fraction included, so its int is kept.
// - The functions named after a host function answer null, with a warning, when that host
//   function is disabled (disable_functions), and warpkit_unixtojd() without ext/calendar: their
//   return types include null.

/**
 * Stops the clock at an instant (int|DateTimeInterface); false, with a warning, for anything else.
 * @param int|DateTimeInterface $timestamp
 */
function warpkit_freeze($timestamp): bool {}

/**
 * Moves the clock to an instant (int|DateTimeInterface) to run on from; false, with a warning, for anything else.
 * @param int|DateTimeInterface $timestamp
 */
function warpkit_travel($timestamp): bool {}

/** Runs the clock at $scale times real speed from the instant it shows; false for a negative factor. */
function warpkit_scale(int $scale): bool {}

/** Drops the own mock: back to the real clock (the shared clock, where one is followed) and the REQUEST_TIME the request started with; always true. */
function warpkit_return(): bool {}

/** The mocked Unix second (the real one on the real clock); never fails. */
function warpkit_time(): int {}

/** mktime() at the mocked now; false for an unrepresentable date, null when mktime() is disabled. */
function warpkit_mktime(int $hour, ?int $minute = null, ?int $second = null, ?int $month = null, ?int $day = null, ?int $year = null): int|false|null {}

/** gmmktime() at the mocked now; false for an unrepresentable date, null when gmmktime() is disabled. */
function warpkit_gmmktime(int $hour, ?int $minute = null, ?int $second = null, ?int $month = null, ?int $day = null, ?int $year = null): int|false|null {}

/** date() at the mocked now; null when date() is disabled. */
function warpkit_date(string $format, ?int $timestamp = null): ?string {}

/** gmdate() at the mocked now; null when gmdate() is disabled. */
function warpkit_gmdate(string $format, ?int $timestamp = null): ?string {}

/** idate() at the mocked now; false for a bad format, null when idate() is disabled. */
function warpkit_idate(string $format, ?int $timestamp = null): int|false|null {}

/** getdate() at the mocked now; null when getdate() is disabled. */
function warpkit_getdate(?int $timestamp = null): ?array {}

/** localtime() at the mocked now; null when localtime() is disabled. */
function warpkit_localtime(?int $timestamp = null, bool $associative = false): ?array {}

/** strtotime() relative to the mocked now; false for text it cannot read, null when strtotime() is disabled. */
function warpkit_strtotime(string $datetime, ?int $baseTimestamp = null): int|false|null {}

/** strftime() at the mocked now; false on failure, null when strftime() is disabled. */
function warpkit_strftime(string $format, ?int $timestamp = null): string|false|null {}

/** gmstrftime() at the mocked now; false on failure, null when gmstrftime() is disabled. */
function warpkit_gmstrftime(string $format, ?int $timestamp = null): string|false|null {}

/** microtime() at the mocked now; null when microtime() is disabled. */
function warpkit_microtime(bool $as_float = false): string|float|null {}

/** gettimeofday() at the mocked now; null when gettimeofday() is disabled. */
function warpkit_gettimeofday(bool $as_float = false): array|float|null {}

/** unixtojd() at the mocked now; false on failure, null without ext/calendar or when unixtojd() is disabled. */
function warpkit_unixtojd(?int $timestamp = null): int|false|null {}

/** date_create() at the mocked now; false for text it cannot read, null when date_create() is disabled. */
function warpkit_date_create(string $datetime = "now", ?DateTimeZone $timezone = null): DateTime|false|null {}

/** date_create_from_format() at the mocked now; false when the text does not match, null when it is disabled. */
function warpkit_date_create_from_format(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTime|false|null {}

/** date_create_immutable() at the mocked now; false for text it cannot read, null when it is disabled. */
function warpkit_date_create_immutable(string $datetime = "now", ?DateTimeZone $timezone = null): DateTimeImmutable|false|null {}

/** date_create_immutable_from_format() at the mocked now; false when the text does not match, null when it is disabled. */
function warpkit_date_create_immutable_from_format(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTimeImmutable|false|null {}

/** Moves the clock on by seconds (int|float) or an interval (a text or a DateInterval), keeping it frozen or travelling; on the real clock it travels from there; false, with a warning, for anything else. */
function warpkit_shift(mixed $interval): bool {}

/** Runs $block with the clock frozen at an instant (int|DateTimeInterface), then puts the clock back as it was; $block's result; false, with a warning, for another instant. */
function warpkit_run_frozen(mixed $timestamp, callable $block): mixed {}

/** Runs $block with the clock travelling from an instant (int|DateTimeInterface), then puts the clock back as it was; $block's result; false, with a warning, for another instant. */
function warpkit_run_travelling(mixed $timestamp, callable $block): mixed {}

/** The clock's state: mode ("real", "frozen" or "travelling"), timestamp, microseconds, speed, tick, and source ("own", "token", "shared" or "real": where now comes from). */
function warpkit_state(): array {}

/** The request clock token the request runs on (a header's value, to forward to the services it calls), or null. */
function warpkit_request_clock_token(): ?string {}

/** Runs the clock at a fractional speed (0.5 is half speed, 0 stands still) from the instant it shows; false, with a warning, for a negative or infinite speed. */
function warpkit_speed(float $speed): bool {}

/** Every answer of a reader moves a frozen clock on by $step seconds (0 stops ticking); false, with a warning, for a step below 0 or beyond 9223372036854.775807 s. */
function warpkit_tick(float $step): bool {}

/** Freezes the shared clock the file names (the setting's when null) at an instant (int|DateTimeInterface); false, with a warning, when refused. $expiresIn: seconds of real time after which followers answer the real clock again; $returnAtEnd: this request puts the shared clock back to real when it ends, if the file still holds what it wrote. */
function warpkit_shared_freeze(mixed $timestamp, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

/** Sends the shared clock to an instant (int|DateTimeInterface) to run on from at its factor; false, with a warning, when refused. $expiresIn: seconds of real time after which followers answer the real clock again; $returnAtEnd: this request puts the shared clock back to real when it ends, if the file still holds what it wrote. */
function warpkit_shared_travel(mixed $timestamp, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

/** Runs the shared clock at $scale times real speed from the instant it shows; false, with a warning, when refused. $expiresIn: seconds of real time after which followers answer the real clock again; $returnAtEnd: this request puts the shared clock back to real when it ends, if the file still holds what it wrote. */
function warpkit_shared_scale(int|float $scale, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

/** Returns the shared clock to real time; false, with a warning, when refused. */
function warpkit_shared_return(?string $file = null): bool {}

/** The state of the shared clock file (the setting's when null), read afresh: file, status, reason, mode ("real", "frozen" or "travelling"), generation, instants, factor, expires_sec and expired. */
function warpkit_shared_state(?string $file = null): array {}

/** The clock controls as static methods. */
class Warpkit
{
    /**
     * Stops the clock at an instant (int|DateTimeInterface); false, with a warning, for anything else.
     * @param int|DateTimeInterface $timestamp
     * @alias warpkit_freeze
     */
    public static function freeze($timestamp): bool {}

    /**
     * Moves the clock to an instant (int|DateTimeInterface) to run on from; false, with a warning, for anything else.
     * @param int|DateTimeInterface $timestamp
     * @alias warpkit_travel
     */
    public static function travel($timestamp): bool {}

    /**
     * Runs the clock at $scale times real speed from the instant it shows; false for a negative factor.
     * @alias warpkit_scale
     */
    public static function scale(int $scale): bool {}

    /**
     * Drops the own mock: back to the real clock (the shared clock, where one is followed) and the REQUEST_TIME the request started with; always true.
     * @alias warpkit_return
     */
    public static function return(): bool {}

    /**
     * Moves the clock on by seconds (int|float) or an interval (a text or a DateInterval), keeping it frozen or travelling; on the real clock it travels from there; false, with a warning, for anything else.
     * @alias warpkit_shift
     */
    public static function shift(mixed $interval): bool {}

    /**
     * Runs $block with the clock frozen at an instant (int|DateTimeInterface), then puts the clock back as it was; $block's result; false, with a warning, for another instant.
     * @alias warpkit_run_frozen
     */
    public static function runFrozen(mixed $timestamp, callable $block): mixed {}

    /**
     * Runs $block with the clock travelling from an instant (int|DateTimeInterface), then puts the clock back as it was; $block's result; false, with a warning, for another instant.
     * @alias warpkit_run_travelling
     */
    public static function runTravelling(mixed $timestamp, callable $block): mixed {}

    /**
     * The clock's state: mode ("real", "frozen" or "travelling"), timestamp, microseconds, speed, tick, and source ("own", "token", "shared" or "real": where now comes from).
     * @alias warpkit_state
     */
    public static function state(): array {}

    /**
     * The request clock token the request runs on (a header's value, to forward to the services it calls), or null.
     * @alias warpkit_request_clock_token
     */
    public static function requestClockToken(): ?string {}

    /**
     * Runs the clock at a fractional speed (0.5 is half speed, 0 stands still) from the instant it shows; false, with a warning, for a negative or infinite speed.
     * @alias warpkit_speed
     */
    public static function speed(float $speed): bool {}

    /**
     * Every answer of a reader moves a frozen clock on by $step seconds (0 stops ticking); false, with a warning, for a step below 0 or beyond 9223372036854.775807 s.
     * @alias warpkit_tick
     */
    public static function tick(float $step): bool {}

    /**
     * Freezes the shared clock the file names (the setting's when null) at an instant (int|DateTimeInterface); false, with a warning, when refused.
     * @alias warpkit_shared_freeze
     */
    public static function sharedFreeze(mixed $timestamp, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

    /**
     * Sends the shared clock to an instant (int|DateTimeInterface) to run on from at its factor; false, with a warning, when refused.
     * @alias warpkit_shared_travel
     */
    public static function sharedTravel(mixed $timestamp, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

    /**
     * Runs the shared clock at $scale times real speed from the instant it shows; false, with a warning, when refused.
     * @alias warpkit_shared_scale
     */
    public static function sharedScale(int|float $scale, ?string $file = null, int|float|null $expiresIn = null, bool $returnAtEnd = false): bool {}

    /**
     * Returns the shared clock to real time; false, with a warning, when refused.
     * @alias warpkit_shared_return
     */
    public static function sharedReturn(?string $file = null): bool {}

    /**
     * The state of the shared clock file (the setting's when null), read afresh: file, status, reason, mode ("real", "frozen" or "travelling"), generation, instants, factor, expires_sec and expired.
     * @alias warpkit_shared_state
     */
    public static function sharedState(?string $file = null): array {}
}

/** DateTime whose constructor and createFromFormat() read the mock clock, also with warpkit.func_override=0. */
class WarpkitDateTime extends DateTime
{
}

/** DateTimeImmutable whose constructor and createFromFormat() read the mock clock, also with warpkit.func_override=0. */
class WarpkitDateTimeImmutable extends DateTimeImmutable
{
}

/** DateTime whose constructor reads the real clock, whatever the mock clock shows. */
class WarpkitOrigDateTime extends DateTime
{
}

/** DateTimeImmutable whose constructor reads the real clock, whatever the mock clock shows. */
class WarpkitOrigDateTimeImmutable extends DateTimeImmutable
{
}
