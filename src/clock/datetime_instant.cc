// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/datetime_instant.h"

#include "src/engine/host_call.h"

namespace warpkit {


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

bool instant_of_datetime(zval *object, TimeValue *out)
{
    // A subclass may override either method; anything but a whole number is refused rather than
    // guessed at, so a bad answer never moves the clock.
    HostValue timestamp;
    call_method_with_n_params(object, "gettimestamp", timestamp.slot());
    if (Z_TYPE_P(timestamp.deref()) != IS_LONG) {
        return false;
    }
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

}  // namespace warpkit
