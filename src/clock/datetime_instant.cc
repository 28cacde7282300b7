// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/datetime_instant.h"

#include "src/engine/host_call.h"
#include "src/engine/host_classes.h"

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

bool instant_of_argument(zval *arg, uint32_t arg_num, TimeValue *out)
{
    ZVAL_DEREF(arg);
    if (Z_TYPE_P(arg) == IS_OBJECT) {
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

}  // namespace warpkit
