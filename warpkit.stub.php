<?php

/**
 * The functions, classes and methods of the warpkit module, with their PHP 8 signatures.
 *
 * src/functions/warpkit_arginfo.h is generated from this file by the host's own gen_stub.php
 * (scripts/pecl-check.sh --arginfo) and is the argument information of PHP 8 builds; PHP 7.4
 * builds keep the hand-written one in src/functions/arginfo.h.
 * tests/module/stub_matches_reflection.phpt checks that the loaded module and this file agree.
 *
 * The warpkit_orig_* functions and methods are the host's own, on the real clock, with the host's
 * signatures; they exist only with warpkit.func_override=1, and only where the host has the
 * function or class and has not disabled it.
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

/** Returns to the real clock and the original REQUEST_TIME; always true. */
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

/** The host's time() on the real clock; never fails. */
function warpkit_orig_time(): int {}

/** The host's mktime() on the real clock; false for an unrepresentable date. */
function warpkit_orig_mktime(int $hour, ?int $minute = null, ?int $second = null, ?int $month = null, ?int $day = null, ?int $year = null): int|false {}

/** The host's gmmktime() on the real clock; false for an unrepresentable date. */
function warpkit_orig_gmmktime(int $hour, ?int $minute = null, ?int $second = null, ?int $month = null, ?int $day = null, ?int $year = null): int|false {}

/** The host's date() on the real clock; throws on bad arguments. */
function warpkit_orig_date(string $format, ?int $timestamp = null): string {}

/** The host's gmdate() on the real clock; throws on bad arguments. */
function warpkit_orig_gmdate(string $format, ?int $timestamp = null): string {}

/** The host's idate() on the real clock; false for a bad format. */
function warpkit_orig_idate(string $format, ?int $timestamp = null): int|false {}

/** The host's getdate() on the real clock; throws on bad arguments. */
function warpkit_orig_getdate(?int $timestamp = null): array {}

/** The host's localtime() on the real clock; throws on bad arguments. */
function warpkit_orig_localtime(?int $timestamp = null, bool $associative = false): array {}

/** The host's strtotime() on the real clock; false for text it cannot read. */
function warpkit_orig_strtotime(string $datetime, ?int $baseTimestamp = null): int|false {}

/** The host's strftime() on the real clock; false on failure. */
function warpkit_orig_strftime(string $format, ?int $timestamp = null): string|false {}

/** The host's gmstrftime() on the real clock; false on failure. */
function warpkit_orig_gmstrftime(string $format, ?int $timestamp = null): string|false {}

/** The host's microtime() on the real clock; throws on bad arguments. */
function warpkit_orig_microtime(bool $as_float = false): string|float {}

/** The host's gettimeofday() on the real clock; throws on bad arguments. */
function warpkit_orig_gettimeofday(bool $as_float = false): array|float {}

/** The host's unixtojd() on the real clock (with ext/calendar only); false on failure. */
function warpkit_orig_unixtojd(?int $timestamp = null): int|false {}

/** The host's date_create() on the real clock; false for text it cannot read. */
function warpkit_orig_date_create(string $datetime = "now", ?DateTimeZone $timezone = null): DateTime|false {}

/** The host's date_create_from_format() on the real clock; false when the text does not match. */
function warpkit_orig_date_create_from_format(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTime|false {}

/** The host's date_create_immutable() on the real clock; false for text it cannot read. */
function warpkit_orig_date_create_immutable(string $datetime = "now", ?DateTimeZone $timezone = null): DateTimeImmutable|false {}

/** The host's date_create_immutable_from_format() on the real clock; false when the text does not match. */
function warpkit_orig_date_create_immutable_from_format(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTimeImmutable|false {}

/** The host's easter_date() on the real clock (with ext/calendar only); throws on bad arguments. */
function warpkit_orig_easter_date(?int $year = null, int $mode = CAL_EASTER_DEFAULT): int {}

/** The host's easter_days() on the real clock (with ext/calendar only); throws on bad arguments. */
function warpkit_orig_easter_days(?int $year = null, int $mode = CAL_EASTER_DEFAULT): int {}

/** The host's sleep(), for real whatever warpkit.mock_sleep says; throws for a negative time. */
function warpkit_orig_sleep(int $seconds): int {}

/** The host's usleep(), for real whatever warpkit.mock_sleep says; throws for a negative time. */
function warpkit_orig_usleep(int $microseconds): void {}

/** The host's time_nanosleep(), for real whatever warpkit.mock_sleep says; false when interrupted or refused. */
function warpkit_orig_time_nanosleep(int $seconds, int $nanoseconds): array|bool {}

/** The host's time_sleep_until(), for real whatever warpkit.mock_sleep says; false for a time in the past. */
function warpkit_orig_time_sleep_until(float $timestamp): bool {}

/** The host's hrtime(), on the real monotonic clock; false when the system has none. */
function warpkit_orig_hrtime(bool $as_number = false): array|int|float|false {}

/** The clock controls as static methods. */
class Warpkit
{
    /** Stops the clock at an instant (int|DateTimeInterface); false, with a warning, for anything else. */
    public static function freeze(mixed $timestamp): bool {}

    /** Moves the clock to an instant (int|DateTimeInterface) to run on from; false, with a warning, for anything else. */
    public static function travel(mixed $timestamp): bool {}

    /** Runs the clock at $scale times real speed from the instant it shows; false for a negative factor. */
    public static function scale(int $scale): bool {}

    /** Returns to the real clock and the original REQUEST_TIME; always true. */
    public static function return(): bool {}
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

/** The host's class: the module adds only these methods, with warpkit.func_override=1. */
class DateTime
{
    /** The host's constructor run on an existing object, on the real clock; throws for text it cannot read. */
    public function warpkit_orig___construct(string $datetime = "now", ?DateTimeZone $timezone = null): void {}

    /** The host's createFromFormat() on the real clock; false when the text does not match. */
    public static function warpkit_orig_createFromFormat(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTime|false {}
}

/** The host's class: the module adds only these methods, with warpkit.func_override=1. */
class DateTimeImmutable
{
    /** The host's constructor run on an existing object, on the real clock; throws for text it cannot read. */
    public function warpkit_orig___construct(string $datetime = "now", ?DateTimeZone $timezone = null): void {}

    /** The host's createFromFormat() on the real clock; false when the text does not match. */
    public static function warpkit_orig_createFromFormat(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTimeImmutable|false {}
}

/** The host's class (ext/intl): the module adds only these methods, with warpkit.func_override=1. */
class IntlCalendar
{
    /** The host's getNow() on the real clock; never fails. */
    public static function warpkit_orig_getNow(): float {}

    /**
     * The host's createInstance() on the real clock; null on failure.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     */
    public static function warpkit_orig_createInstance($timezone = null, ?string $locale = null): ?IntlCalendar {}
}

/** The host's class (ext/intl): the module adds only these methods, with warpkit.func_override=1. */
class IntlGregorianCalendar
{
    /**
     * The host's createInstance() on the real clock; null on failure.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     */
    public static function warpkit_orig_createInstance($timezone = null, ?string $locale = null): ?IntlCalendar {}

    /**
     * The host's constructor run on an existing object, on the real clock; throws on bad arguments.
     * @param DateTimeZone|IntlTimeZone|string|int|null $timezoneOrYear
     * @param string|int|null $localeOrMonth
     * @param int $day
     * @param int $hour
     * @param int $minute
     * @param int $second
     */
    public function warpkit_orig___construct($timezoneOrYear = UNKNOWN, $localeOrMonth = UNKNOWN, $day = UNKNOWN, $hour = UNKNOWN, $minute = UNKNOWN, $second = UNKNOWN): void {}
}
