/*
 * Builds date objects for the creator functions and the constructors of the date subclasses. The
 * mocked path turns the caller's text into a complete date and time with its zone, so that the
 * host has nothing left to take from the real clock, and then calls the host's original creator or
 * constructor with it. The real-clock constructors forward their arguments unchanged. All the
 * entry points run their work inside guarded().
 */
#include "src/dateobj/creators.h"

#include "src/dateobj/mock_time.h"
#include "src/functions/host_call.h"

using warpkit::HostValue;

namespace {

// Gives nullptr for a call without an object. The pointer leads into the call frame, so it is
// valid only during the call.
zval *this_object(zend_execute_data *execute_data) noexcept
{
    return Z_TYPE(EX(This)) == IS_OBJECT ? &EX(This) : nullptr;
}

// A non-null object means a constructor call: it is initialised in place and return_value stays
// unused on success. With nullptr a new object goes into return_value.
void date_create_mocked(zend_execute_data *execute_data, zval *return_value, zval *object,
                        bool immutable)
{
    char *text = nullptr;
    size_t text_len = 0;
    zval *timezone = nullptr;
    // Like the host's, the constructors throw a TypeError or ArgumentCountError for bad arguments,
    // so a wrong type never leaves a warning and an unusable object behind; the creators warn.
    if (zend_parse_parameters_ex(object ? ZEND_PARSE_PARAMS_THROW : 0, ZEND_NUM_ARGS(), "|sO!",
                                 &text, &text_len, &timezone, ce_DateTimeZone) == FAILURE) {
        RETURN_FALSE;
    }
    HostValue time;
    if (text) {
        time = HostValue::of_string({text, text_len});
    } else {
        // Null stands for the current instant: on a mocked clock it is resolved as "now",
        // otherwise the host receives the null itself.
        ZVAL_NULL(time.get());
    }
    zend_class_entry *klass = immutable ? ce_DateTimeImmutable : ce_DateTime;
    const std::string_view creator = immutable ? ORIG_FUNC_NAME("date_create_immutable")
                                               : ORIG_FUNC_NAME("date_create");

    HostValue fixed_time, fixed_timezone;
    zval *arg1 = time.get();
    zval *arg2 = timezone;
    int count = timezone ? 2 : 1;
    // A nonzero result means the real clock is in use or the text could not be resolved. The
    // caller's own arguments then go to the host, which answers or reports the error in its usual
    // way.
    if (get_formatted_mock_time(time.get(), timezone, fixed_time.get(), fixed_timezone.get()) ==
        0) {
        // With the clock frozen at 2020-01-01 12:00:00 UTC, "+1 day" becomes "2020-01-02
        // 12:00:00.000000". That text names no zone, so the zone must go along even when the
        // caller gave none.
        arg1 = fixed_time.get();
        arg2 = fixed_timezone.get();
        count = 2;
    }
    if (object) {
        // The class given is the host's base class, so its original constructor runs on the object
        // the engine has already allocated.
        warpkit::call_method_with_count(object, klass, ORIG_FUNC_NAME("__construct"), nullptr,
                                        count, arg1, arg2);
    } else {
        warpkit::call_function_with_count(creator, return_value, count, arg1, arg2);
    }
}

// Takes both arguments as plain zvals, leaving the checks of their types to the host's
// constructor.
void orig_datetime_construct(zend_execute_data *execute_data, bool immutable)
{
    zval *time = nullptr;
    zval *timezone = nullptr;
    // An ArgumentCountError like the host's constructor, not a warning and an unusable object.
    if (zend_parse_parameters_ex(ZEND_PARSE_PARAMS_THROW, ZEND_NUM_ARGS(), "|zz", &time,
                                 &timezone) == FAILURE) {
        return;
    }
    zval *object = this_object(execute_data);
    // Passes on just as many arguments as were given, so an omitted one gets the host's default
    // while an explicit null is still handed over.
    const int count = !time ? 0 : (!timezone ? 1 : 2);
    warpkit::call_method_with_count(object, immutable ? ce_DateTimeImmutable : ce_DateTime,
                                    ORIG_FUNC_NAME("__construct"), nullptr, count, time, timezone);
}

}  // namespace

WARPKIT_FUNCTION(warpkit_date_create)
{
    warpkit::guarded([&] { date_create_mocked(execute_data, return_value, nullptr, false); });
}

WARPKIT_FUNCTION(warpkit_date_create_immutable)
{
    warpkit::guarded([&] { date_create_mocked(execute_data, return_value, nullptr, true); });
}

WARPKIT_METHOD(WarpkitDateTime, __construct)
{
    warpkit::guarded([&] {
        date_create_mocked(execute_data, return_value, this_object(execute_data), false);
    });
}

WARPKIT_METHOD(WarpkitDateTimeImmutable, __construct)
{
    warpkit::guarded([&] {
        date_create_mocked(execute_data, return_value, this_object(execute_data), true);
    });
}

WARPKIT_METHOD(WarpkitOrigDateTime, __construct)
{
    (void)return_value;
    warpkit::guarded([&] { orig_datetime_construct(execute_data, false); });
}

WARPKIT_METHOD(WarpkitOrigDateTimeImmutable, __construct)
{
    (void)return_value;
    warpkit::guarded([&] { orig_datetime_construct(execute_data, true); });
}
