<?php

/**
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
// - warpkit_freeze() and warpkit_travel() take an int or a DateTimeInterface and answer anything
//   else with a warning and false, never a TypeError, on every PHP version. Declared
//   int|DateTimeInterface, every such call would abort a debug engine; declared mixed, the
//   function itself takes any value and refuses what it cannot use. Their one parameter is
//   required: no argument, or two, is refused the same way, and aborts on 8.x debug engines.
// - warpkit_scale() refuses a non-integer through the engine's own argument check (a TypeError
//   on PHP 8), so its int is kept.
// - The functions named after a host function answer null, with a warning, when that host
//   function is disabled (disable_functions), and warpkit_unixtojd() without ext/calendar: their
//   return types include null.

/** Stops the clock at an instant (int|DateTimeInterface); false, with a warning, for anything else. */
function warpkit_freeze(mixed $timestamp): bool {}

/** Moves the clock to an instant (int|DateTimeInterface) to run on from; false, with a warning, for anything else. */
function warpkit_travel(mixed $timestamp): bool {}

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

/** Freezes the shared clock the file names (the setting's when null) at an instant (int|DateTimeInterface); false, with a warning, when refused. */
function warpkit_shared_freeze(mixed $timestamp, ?string $file = null): bool {}

/** Sends the shared clock to an instant (int|DateTimeInterface) to run on from at its factor; false, with a warning, when refused. */
function warpkit_shared_travel(mixed $timestamp, ?string $file = null): bool {}

/** Runs the shared clock at $scale times real speed from the instant it shows; false, with a warning, when refused. */
function warpkit_shared_scale(int|float $scale, ?string $file = null): bool {}

/** Returns the shared clock to real time; false, with a warning, when refused. */
function warpkit_shared_return(?string $file = null): bool {}

/** The state of the shared clock file (the setting's when null), read afresh: file, status, reason, mode, generation, instants, factor. */
function warpkit_shared_state(?string $file = null): array {}

/** The clock controls as static methods. */
class Warpkit
{
    /**
     * Stops the clock at an instant (int|DateTimeInterface); false, with a warning, for anything else.
     * @alias warpkit_freeze
     */
    public static function freeze(mixed $timestamp): bool {}

    /**
     * Moves the clock to an instant (int|DateTimeInterface) to run on from; false, with a warning, for anything else.
     * @alias warpkit_travel
     */
    public static function travel(mixed $timestamp): bool {}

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
     * Freezes the shared clock the file names (the setting's when null) at an instant (int|DateTimeInterface); false, with a warning, when refused.
     * @alias warpkit_shared_freeze
     */
    public static function sharedFreeze(mixed $timestamp, ?string $file = null): bool {}

    /**
     * Sends the shared clock to an instant (int|DateTimeInterface) to run on from at its factor; false, with a warning, when refused.
     * @alias warpkit_shared_travel
     */
    public static function sharedTravel(mixed $timestamp, ?string $file = null): bool {}

    /**
     * Runs the shared clock at $scale times real speed from the instant it shows; false, with a warning, when refused.
     * @alias warpkit_shared_scale
     */
    public static function sharedScale(int|float $scale, ?string $file = null): bool {}

    /**
     * Returns the shared clock to real time; false, with a warning, when refused.
     * @alias warpkit_shared_return
     */
    public static function sharedReturn(?string $file = null): bool {}

    /**
     * The state of the shared clock file (the setting's when null), read afresh: file, status, reason, mode, generation, instants, factor.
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
