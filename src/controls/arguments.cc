// SPDX-License-Identifier: BSD-3-Clause
#include "src/controls/arguments.h"

#include <cmath>

#include "src/engine/host_call.h"
#include "src/engine/host_classes.h"
#include "src/native/host_clock.h"
#include "src/native/travel.h"

namespace warpkit {

namespace {

// Turns PHP values into the instants, spans and speeds the controls work with.
// read_timestamp_argument() checks the count and passes the value to instant_of_argument(), which
// sends date objects to instant_of_datetime() and everything else through the engine's int
// conversion. The readers answer false for a value they refuse, and the warning for a refused
// instant is left to read_timestamp_argument().
bool whole_number(zval *value, zend_long *out) noexcept
{
    if (Z_TYPE_P(value) == IS_LONG) {
        *out = Z_LVAL_P(value);
        return true;
    }
    return Z_TYPE_P(value) == IS_STRING &&
           is_numeric_string(Z_STRVAL_P(value), Z_STRLEN_P(value), out, nullptr, 0) == IS_LONG;
}

}  // namespace

bool instant_of_datetime(zval *object, TimeValue *out)
{
    // A subclass may override either method; anything but a whole number is refused rather than
    // guessed at, so a bad answer never moves the clock.
    HostValue timestamp;
    call_method_with_n_params(object, "gettimestamp", timestamp.slot());
    if (Z_TYPE_P(timestamp.deref()) != IS_LONG) {
        return false;
    }
    // The microseconds come as text, such as "250000"; with a timestamp of -2 that gives {-2,
    // 250000}, which is 1.75 seconds before the epoch.
    HostValue format = HostValue::of_string("u");
    HostValue usec_text;
    call_method_with_n_params(object, "format", usec_text.slot(), format.get());
    zend_long usec;
    if (!whole_number(usec_text.deref(), &usec)) {
        return false;
    }
    *out = timeval_normalize(Z_LVAL_P(timestamp.deref()), usec);
    return true;
}

bool instant_of_argument(zval *arg, uint32_t arg_num, TimeValue *out)
{
    ZVAL_DEREF(arg);
    if (Z_TYPE_P(arg) == IS_OBJECT) {
        // An object of another class is refused here and never reaches the int conversion.
        return ce_DateTimeInterface && instanceof_function(Z_OBJCE_P(arg), ce_DateTimeInterface) &&
               instant_of_datetime(arg, out);
    }
    zend_long sec;
    if (!convert_int_argument(arg, arg_num, &sec)) {
        return false;
    }
    *out = {static_cast<int64_t>(sec), 0};
    return true;
}

bool read_timestamp_argument(zend_execute_data *execute_data, TimeValue *out)
{
    if (ZEND_NUM_ARGS() != 1) {
        if (!compat::refuse_argument_count(1, 1)) {
            report(E_WARNING, kInstantRefused);
        }
        return false;
    }
    if (instant_of_argument(ZEND_CALL_ARG(execute_data, 1), 1, out)) {
        return true;
    }
    report(E_WARNING, kInstantRefused);
    return false;
}

bool seconds_of_argument(const zval *value, TimeValue *out) noexcept
{
    if (Z_TYPE_P(value) == IS_LONG) {
        *out = {static_cast<int64_t>(Z_LVAL_P(value)), 0};
        return true;
    }
    if (Z_TYPE_P(value) != IS_DOUBLE) {
        return false;
    }
    const double seconds = Z_DVAL_P(value);
    // Checked before the multiplication: below 9e12 seconds the microseconds stay under 9e18,
    // which fits the 64 bits llround() returns. A value of -1.5 becomes -1500000 and is normalised
    // to {-2, 500000}.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= kMaxSpanSec) {
        return false;
    }
    *out = timeval_normalize(0, static_cast<__int128>(std::llround(seconds * 1e6)));
    return true;
}

bool has_fraction(const zval *arg) noexcept
{
    double value;
    // The string test lets trailing text pass, so "1.5abc" counts as 1.5. "2.0" and "1e3" parse as
    // floats but have no fractional part, so they give false.
    if (Z_TYPE_P(arg) == IS_DOUBLE) {
        value = Z_DVAL_P(arg);
    } else if (Z_TYPE_P(arg) != IS_STRING ||
               is_numeric_string(Z_STRVAL_P(arg), Z_STRLEN_P(arg), nullptr, &value, true) !=
                   IS_DOUBLE) {
        return false;
    }
    return std::isfinite(value) && value != std::trunc(value);
}

bool speed_of_argument(zval *value, Speed *out) noexcept
{
    ZVAL_DEREF(value);
    // An int becomes a fraction over 1 without passing through a double, so large values stay
    // exact.
    if (Z_TYPE_P(value) == IS_LONG) {
        if (Z_LVAL_P(value) < 0) {
            return false;
        }
        *out = {static_cast<int64_t>(Z_LVAL_P(value)), 1};
        return true;
    }
    return Z_TYPE_P(value) == IS_DOUBLE && speed_fraction(Z_DVAL_P(value), &out->num, &out->den);
}

bool mock_clock_unavailable()
{
    // Room for one object is enough, since only whether there is any matters.
    RedirectedObject any;
    if (redirected_objects(&any, 1) > 0) {
        return false;
    }
    report(E_WARNING, "warpkit couldn't reach the clock the host's date functions read.");
    return true;
}

}  // namespace warpkit
