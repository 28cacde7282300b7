<?php

/**
 * SPDX-License-Identifier: BSD-3-Clause
 *
 * The host's own functions and methods, on the real clock, under the names the module keeps them
 * by: for static analysers and readers. Nothing is generated from this file: the module registers
 * each at startup with the host's handler and the host's own signature, so on PHP 7.4 they have
 * 7.4's parameters. They exist only with warpkit.func_override=1, and only where the host has the
 * function or class and has not disabled it. The declarations below are PHP 8's.
 */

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

/** The host's stream_select(), waiting for real whatever warpkit.mock_select says; false on failure. */
function warpkit_orig_stream_select(?array &$read, ?array &$write, ?array &$except, ?int $seconds, ?int $microseconds = null): int|false {}

/** The host's socket_select() (with ext/sockets only), waiting for real whatever warpkit.mock_select says; false on failure. */
function warpkit_orig_socket_select(?array &$read, ?array &$write, ?array &$except, ?int $seconds, int $microseconds = 0): int|false {}

/** The host's setcookie() on the real clock (Max-Age counted from the real now); false once headers are sent. */
function warpkit_orig_setcookie(string $name, string $value = "", array|int $expires_or_options = 0, string $path = "", string $domain = "", bool $secure = false, bool $httponly = false): bool {}

/** The host's setrawcookie() on the real clock (Max-Age counted from the real now); false once headers are sent. */
function warpkit_orig_setrawcookie(string $name, string $value = "", array|int $expires_or_options = 0, string $path = "", string $domain = "", bool $secure = false, bool $httponly = false): bool {}

/** The host's intlcal_get_now() (ext/intl only) on the real clock; never fails. */
function warpkit_orig_intlcal_get_now(): float {}

/**
 * The host's intlcal_create_instance() (ext/intl only) on the real clock; null on failure.
 * @param IntlTimeZone|DateTimeZone|string|null $timezone
 */
function warpkit_orig_intlcal_create_instance($timezone = null, ?string $locale = null): ?IntlCalendar {}

/**
 * The host's intlgregcal_create_instance() (ext/intl only) on the real clock; null on failure.
 * @param DateTimeZone|IntlTimeZone|string|int|null $timezoneOrYear
 * @param string|int|null $localeOrMonth
 * @param int $day
 * @param int $hour
 * @param int $minute
 * @param int $second
 */
function warpkit_orig_intlgregcal_create_instance($timezoneOrYear = UNKNOWN, $localeOrMonth = UNKNOWN, $day = UNKNOWN, $hour = UNKNOWN, $minute = UNKNOWN, $second = UNKNOWN): ?IntlGregorianCalendar {}

/**
 * The host's datefmt_create() (ext/intl only) on the real clock; null on failure.
 * @param IntlTimeZone|DateTimeZone|string|null $timezone
 */
function warpkit_orig_datefmt_create(?string $locale, int $dateType = IntlDateFormatter::FULL, int $timeType = IntlDateFormatter::FULL, $timezone = null, IntlCalendar|int|null $calendar = null, ?string $pattern = null): ?IntlDateFormatter {}

/** The host's class: the module adds only these methods, with warpkit.func_override=1. */
class DateTime
{
    /** The host's constructor run on an existing object, on the real clock; throws for text it cannot read. */
    public function warpkit_orig___construct(string $datetime = "now", ?DateTimeZone $timezone = null) {}

    /**
     * The host's createFromFormat() on the real clock; false when the text does not match.
     * @tentative-return-type
     */
    public static function warpkit_orig_createFromFormat(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTime|false {}

    /**
     * The host's __set_state() on the real clock (a relative date text is read from the real now).
     * @tentative-return-type
     */
    public static function warpkit_orig___set_state(array $array): DateTime {}

    /**
     * The host's __wakeup() on the real clock; throws for fields it cannot read.
     * @tentative-return-type
     */
    public function warpkit_orig___wakeup(): void {}

    /** The host's __unserialize() (PHP 8.2 and later) on the real clock; throws for fields it cannot read. */
    public function warpkit_orig___unserialize(array $data): void {}
}

/** The host's class: the module adds only these methods, with warpkit.func_override=1. */
class DateTimeImmutable
{
    /** The host's constructor run on an existing object, on the real clock; throws for text it cannot read. */
    public function warpkit_orig___construct(string $datetime = "now", ?DateTimeZone $timezone = null) {}

    /**
     * The host's createFromFormat() on the real clock; false when the text does not match.
     * @tentative-return-type
     */
    public static function warpkit_orig_createFromFormat(string $format, string $datetime, ?DateTimeZone $timezone = null): DateTimeImmutable|false {}

    /**
     * The host's __set_state() on the real clock (a relative date text is read from the real now).
     * @tentative-return-type
     */
    public static function warpkit_orig___set_state(array $array): DateTimeImmutable {}

    /**
     * The host's __wakeup() on the real clock; throws for fields it cannot read.
     * @tentative-return-type
     */
    public function warpkit_orig___wakeup(): void {}

    /** The host's __unserialize() (PHP 8.2 and later) on the real clock; throws for fields it cannot read. */
    public function warpkit_orig___unserialize(array $data): void {}
}

/** The host's class (ext/intl): the module adds only these methods, with warpkit.func_override=1. */
class IntlCalendar
{
    /**
     * The host's getNow() on the real clock; never fails.
     * @tentative-return-type
     */
    public static function warpkit_orig_getNow(): float {}

    /**
     * The host's createInstance() on the real clock; null on failure.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     * @tentative-return-type
     */
    public static function warpkit_orig_createInstance($timezone = null, ?string $locale = null): ?IntlCalendar {}
}

/** The host's class (ext/intl): the module adds only these methods, with warpkit.func_override=1. */
class IntlGregorianCalendar
{
    /**
     * The host's createInstance() on the real clock; null on failure.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     * @tentative-return-type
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
    public function warpkit_orig___construct($timezoneOrYear = UNKNOWN, $localeOrMonth = UNKNOWN, $day = UNKNOWN, $hour = UNKNOWN, $minute = UNKNOWN, $second = UNKNOWN) {}
}

/** The host's class (ext/intl): the module adds only these methods, with warpkit.func_override=1. */
class IntlDateFormatter
{
    /**
     * The host's constructor run on an existing object, its calendar on the real clock; throws on bad arguments.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     * @param IntlCalendar|int|null $calendar
     */
    public function warpkit_orig___construct(?string $locale, int $dateType = IntlDateFormatter::FULL, int $timeType = IntlDateFormatter::FULL, $timezone = null, $calendar = null, ?string $pattern = null) {}

    /**
     * The host's create(), its calendar on the real clock; null on failure.
     * @param IntlTimeZone|DateTimeZone|string|null $timezone
     * @tentative-return-type
     */
    public static function warpkit_orig_create(?string $locale, int $dateType = IntlDateFormatter::FULL, int $timeType = IntlDateFormatter::FULL, $timezone = null, IntlCalendar|int|null $calendar = null, ?string $pattern = null): ?IntlDateFormatter {}
}
