// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/control.h"

#include <cmath>

#include "src/clock/datetime_instant.h"
#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/clock/request_time.h"
#include "src/engine/host_call.h"
#include "src/native/host_clock.h"

namespace warpkit {

namespace {

// Where none of the host's clock reads could be redirected, the mock clock would show only in
// the few answers the module gives itself: freeze, travel and scale refuse rather than pretend.
bool mock_clock_unavailable()
{
    RedirectedObject any;
    if (redirected_objects(&any, 1) > 0) {
        return false;
    }
    report(E_WARNING, "warpkit couldn't reach the clock the host's date functions read.");
    return true;
}


// The "timestamp" of freeze and travel, decided as the engine decides an internal function's
// argument: exactly one, counted by the engine's own check; a DateTimeInterface in any mode;
// anything else converted as the engine converts an int parameter in the caller's mode, its
// notices and deprecations included. What the engine would refuse with a TypeError gets the
// module's warning instead. False, with an exception or the warning, when refused.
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

void sync_request_time(const TimeValue &instant) noexcept
{
    if (WARPKIT_G(sync_request_time)) {
        update_request_time(instant);
    }
}

// Freeze and travel: read the instant, let `set_clock` put the clock there, keep REQUEST_TIME in
// step. A refused argument changes nothing.
template <typename SetClock>
void move_clock_to_argument(zend_execute_data *execute_data, zval *return_value, SetClock set_clock)
{
    guarded([&] {
        TimeValue instant;
        if (!read_timestamp_argument(execute_data, &instant) || mock_clock_unavailable()) {
            RETVAL_FALSE;
            return;
        }
        hrtime_clock_will_move();
        set_clock(instant);
        hrtime_clock_moved();
        sync_request_time(instant);
        RETVAL_TRUE;
    });
}

// A float, or a numeric string, whose value is a finite number with a fractional part.
bool has_fraction(const zval *arg) noexcept
{
    double value;
    if (Z_TYPE_P(arg) == IS_DOUBLE) {
        value = Z_DVAL_P(arg);
    } else if (Z_TYPE_P(arg) != IS_STRING ||
               is_numeric_string(Z_STRVAL_P(arg), Z_STRLEN_P(arg), nullptr, &value, true) !=
                   IS_DOUBLE) {
        return false;
    }
    return std::isfinite(value) && value != std::trunc(value);
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_freeze)
{
    move_clock_to_argument(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_FROZEN);
        WARPKIT_G(frozen_time) = instant;
    });
}

WARPKIT_FUNCTION(warpkit_travel)
{
    move_clock_to_argument(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_TRAVEL);
        WARPKIT_G(travel_origin) = read_real_clock();
        WARPKIT_G(travel_base) = instant;
    });
}

WARPKIT_FUNCTION(warpkit_scale)
{
    // A factor with a fraction is not an integer: the engine's own refusal of a value of the wrong
    // type, where its conversion would drop the fraction.
    if (ZEND_NUM_ARGS() == 1 && has_fraction(ZEND_CALL_ARG(execute_data, 1))) {
        zend_wrong_parameter_type_error(1, Z_EXPECTED_LONG, ZEND_CALL_ARG(execute_data, 1));
        RETURN_FALSE;
    }
    zend_long factor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &factor) == FAILURE || factor < 0) {
        RETURN_FALSE;
    }
    bool unavailable = false;
    guarded([&] { unavailable = mock_clock_unavailable(); });
    if (unavailable || EG(exception)) {
        RETURN_FALSE;
    }
    const TimeValue now = read_real_clock();
    const TimeValue mocked = mock_instant(now);  // in the mode in force before this call
    hrtime_clock_will_move();
    set_clock_mode(MODE_TRAVEL);
    WARPKIT_G(travel_origin) = now;
    WARPKIT_G(travel_base) = mocked;
    WARPKIT_G(scaling_factor) = static_cast<int64_t>(factor);
    WARPKIT_G(speed_divisor) = 1;
    hrtime_clock_moved();
    sync_request_time(mocked);
    RETURN_TRUE;
}

WARPKIT_FUNCTION(warpkit_return)
{
    // As warpkit_time(): extra arguments are the engine's error on 8.x, ignored on 7.4.
    if (ZEND_NUM_ARGS() != 0 && compat::refuse_argument_count(0, 0)) {
        return;
    }
    hrtime_clock_will_move();
    set_clock_mode(MODE_REAL);
    hrtime_clock_moved();
    if (WARPKIT_G(sync_request_time)) {
        restore_request_time();
        // A follower's request goes back to what it started with: the shared instant.
        if (WARPKIT_G(request_start_shared)) {
            update_request_time(WARPKIT_G(request_start_instant));
        }
    }
    RETURN_TRUE;
}
