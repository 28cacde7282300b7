#include <cmath>

#include "src/dateobj/mock_time.h"
#include "src/clock/mock_clock.h"
#include "src/dateobj/default_timezone.h"
#include "src/functions/host_call.h"

using warpkit::HostValue;

namespace {

bool holds_no_text(const zval *time) noexcept
{
    return !time || Z_TYPE_P(time) == IS_NULL || Z_TYPE_P(time) == IS_FALSE ||
           (Z_TYPE_P(time) == IS_STRING && Z_STRLEN_P(time) == 0);
}

// strtotime(text, now) of the original, in the current default timezone.
bool strtotime_at(zval *time, zend_long now, zend_long *out)
{
    HostValue second = HostValue::of_long(now);
    HostValue result;
    warpkit::call_function_with_n_params(ORIG_FUNC_NAME("strtotime"), result.slot(), time,
                                         second.get());
    if (Z_TYPE_P(result.get()) != IS_LONG) {
        return false;
    }
    *out = Z_LVAL_P(result.get());
    return true;
}

// A zone given as an offset ("+05:30") or an abbreviation ("CEST") cannot be made the default
// timezone, so the text is resolved by a date object set to the mocked second in that zone. A text
// that names its own zone is absolute there and goes through strtotime unchanged.
bool resolve_in_fixed_zone(zval *time, zval *timezone, zend_long now, zend_long *out)
{
    HostValue parsed;
    warpkit::call_function_with_n_params("date_parse", parsed.slot(), time);
    if (Z_TYPE_P(parsed.get()) != IS_ARRAY) {
        return false;
    }
    HashTable *fields = Z_ARRVAL_P(parsed.get());
    zval *errors = zend_hash_str_find(fields, ZEND_STRL("error_count"));
    if (!errors || zval_get_long(errors) != 0) {
        return false;
    }
    zval *own_zone = zend_hash_str_find(fields, ZEND_STRL("is_localtime"));
    if (own_zone && zend_is_true(own_zone)) {
        return strtotime_at(time, now, out);
    }

    char at[32];
    ap_php_snprintf(at, sizeof at, "@" ZEND_LONG_FMT, now);
    HostValue at_text = HostValue::of_string(at);
    HostValue date;
    warpkit::call_function_with_n_params(ORIG_FUNC_NAME("date_create"), date.slot(), at_text.get());
    if (!date.is_object()) {
        return false;
    }
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "settimezone", nullptr, timezone);
    HostValue modified;
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "modify", modified.slot(), time);
    if (modified.is_false()) {
        return false;
    }
    HostValue result;
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "gettimestamp", result.slot());
    if (Z_TYPE_P(result.get()) != IS_LONG) {
        return false;
    }
    *out = Z_LVAL_P(result.get());
    return true;
}

// The second the text names under the mock clock, resolved in the given zone.
bool resolve_mock_second(zval *time, zval *timezone, zend_long now, zend_long *out)
{
    if (!timezone || Z_TYPE_P(timezone) != IS_OBJECT) {
        return strtotime_at(time, now, out);
    }
    const php_timezone_obj *zone = Z_PHPTIMEZONE_P(timezone);
    if (!zone->initialized) {
        return false;  // the host's creator reports the unusable object
    }
    if (zone->type != TIMELIB_ZONETYPE_ID) {
        return resolve_in_fixed_zone(time, timezone, now, out);
    }
    // The name the zone holds, not what a subclass's getName() answers: the host's constructors
    // never ask, so neither an exception nor a made-up name may come from there.
    HostValue name = HostValue::of_string(zone->tzi.tz->name);
    warpkit::DefaultTimezoneSwap swap(name.get());
    name.reset();
    const bool resolved = strtotime_at(time, now, out);
    swap.restore();
    return resolved;
}

int fail(zval *out_time, zval *out_timezone) noexcept
{
    ZVAL_FALSE(out_time);
    ZVAL_NULL(out_timezone);
    return -1;
}

// date_create(time[, timezone]) of the original.
HostValue create_date(zval *time, zval *timezone, int count)
{
    HostValue date;
    warpkit::call_function_with_count(ORIG_FUNC_NAME("date_create"), date.slot(), count, time,
                                      timezone);
    return date;
}

}  // namespace

zend_long get_fixed_usec(zval *time)
{
    // The host's parser sets the microseconds when the text gives a fraction, makes them 0 when it
    // gives any date or time-of-day field, and otherwise takes them from the real clock. Its own
    // date_parse() reports exactly those fields, so no object needs to be built to tell.
    HostValue parsed;
    warpkit::call_function_with_n_params("date_parse", parsed.slot(), time);
    if (Z_TYPE_P(parsed.get()) != IS_ARRAY) {
        return -1;
    }
    HashTable *fields = Z_ARRVAL_P(parsed.get());
    zval *fraction = zend_hash_str_find(fields, ZEND_STRL("fraction"));
    if (fraction && Z_TYPE_P(fraction) == IS_DOUBLE) {
        return static_cast<zend_long>(std::llround(Z_DVAL_P(fraction) * 1000000.0));
    }
    for (const char *field : {"year", "month", "day", "hour", "minute", "second"}) {
        zval *value = zend_hash_str_find(fields, field, strlen(field));
        if (value && Z_TYPE_P(value) == IS_LONG) {
            return 0;
        }
    }
    return -1;
}

int get_formatted_mock_time(zval *time, zval *timezone, zval *out_time, zval *out_timezone)
{
    ZVAL_FALSE(out_time);
    ZVAL_NULL(out_timezone);
    if (WARPKIT_G(mode) == WARPKIT_MODE_REALTIME) {
        return -1;
    }
    HostValue now_text;
    if (holds_no_text(time)) {
        now_text = HostValue::of_string("now");
        time = now_text.get();
    }
    if (timezone && Z_TYPE_P(timezone) != IS_OBJECT) {
        timezone = nullptr;
    }
    warpkit_timeval now;
    get_mock_timeval(&now, nullptr);

    zend_long fixed;
    if (!resolve_mock_second(time, timezone, static_cast<zend_long>(now.sec), &fixed)) {
        return fail(out_time, out_timezone);
    }
    zend_long usec = get_fixed_usec(time);
    if (usec == -1) {
        usec = static_cast<zend_long>(now.usec);
    }
    HostValue date = create_date(time, timezone, timezone ? 2 : 1);
    if (!date.is_object()) {
        return fail(out_time, out_timezone);
    }
    char pattern[64];
    ap_php_snprintf(pattern, sizeof pattern, "Y-m-d H:i:s.%06" ZEND_LONG_FMT_SPEC, usec);
    HostValue format = HostValue::of_string(pattern);
    HostValue second = HostValue::of_long(fixed);
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "settimestamp", nullptr,
                                       second.get());
    zval_ptr_dtor(out_timezone);
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "gettimezone", out_timezone);
    warpkit::call_method_with_n_params(date.get(), ce_DateTime, "format", out_time, format.get());
    return 0;
}
