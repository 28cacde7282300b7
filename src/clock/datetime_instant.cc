#include "src/clock/datetime_instant.h"

#include "src/functions/host_call.h"

using warpkit::HostValue;

namespace {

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

int timeval_from_datetime(warpkit_timeval *out, zval *object)
{
    // A subclass may override either method; anything but a whole number is refused rather than
    // guessed at, so a bad answer never moves the clock.
    HostValue timestamp;
    warpkit::call_method_with_n_params(object, "gettimestamp", timestamp.slot());
    if (Z_TYPE_P(timestamp.deref()) != IS_LONG) {
        return -1;
    }
    HostValue format = HostValue::of_string("u");
    HostValue usec_text;
    warpkit::call_method_with_n_params(object, "format", usec_text.slot(), format.get());
    zend_long usec;
    if (!whole_number(usec_text.deref(), &usec)) {
        return -1;
    }
    *out = timeval_normalize(Z_LVAL_P(timestamp.deref()), usec);
    return 0;
}
