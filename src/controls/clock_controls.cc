// SPDX-License-Identifier: BSD-3-Clause
// The functions that steer and read the request's own clock.
#include <cmath>

#include "src/clock/mock_clock.h"
#include "src/clock/move.h"
#include "src/controls/arguments.h"
#include "src/controls/controls.h"
#include "src/controls/shift.h"
#include "src/engine/host_call.h"
#include "src/native/travel.h"

namespace warpkit {

namespace {

// Freeze and travel: the clock goes to the instant the argument names; a refused argument changes
// nothing.
template <typename To>
void move_to_argument(zend_execute_data *execute_data, zval *return_value, To to)
{
    guarded([&] {
        TimeValue instant;
        if (!read_timestamp_argument(execute_data, &instant) || mock_clock_unavailable()) {
            RETVAL_FALSE;
            return;
        }
        move_clock(to(WARPKIT_G(clock), instant));
        RETVAL_TRUE;
    });
}

// Scale and speed: the clock runs on at `speed` from the instant it shows.
void run_at(Speed speed) noexcept
{
    const TimeValue now = read_real_clock();
    ClockState next = travelling_from(WARPKIT_G(clock), mock_instant(now), now);
    next.speed = speed;
    move_clock(next);
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_freeze)
{
    move_to_argument(execute_data, return_value, frozen_at);
}

WARPKIT_FUNCTION(warpkit_travel)
{
    move_to_argument(execute_data, return_value,
                     [](const ClockState &from, const TimeValue &instant) {
                         return travelling_from(from, instant, read_real_clock());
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
    run_at({static_cast<int64_t>(factor), 1});
    RETURN_TRUE;
}

WARPKIT_FUNCTION(warpkit_speed)
{
    double speed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_DOUBLE(speed)
    ZEND_PARSE_PARAMETERS_END();
    guarded([&] {
        Speed fraction;
        if (!speed_fraction(speed, &fraction.num, &fraction.den)) {
            report(E_WARNING, "This function accepts a finite speed of zero or more.");
            RETVAL_FALSE;
            return;
        }
        run_at(fraction);
        RETVAL_TRUE;
    });
}

WARPKIT_FUNCTION(warpkit_shift)
{
    zval *by;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(by)
    ZEND_PARSE_PARAMETERS_END();
    guarded([&] {
        const TimeValue now = read_real_clock();
        TimeValue to;
        if (!instant_shifted_by(by, mock_instant(now), &to)) {
            report(
                E_WARNING,
                "This function accepts seconds (int|float), an interval text or a DateInterval.");
            RETVAL_FALSE;
            return;
        }
        ClockState from = WARPKIT_G(clock);
        if (from.mode == MODE_FROZEN) {
            move_clock(frozen_at(from, to));
        } else {
            // From the real clock: a travel at the real speed.
            if (from.mode == MODE_REAL) {
                from.speed = Speed{};
            }
            move_clock(travelling_from(from, to, now));
        }
        RETVAL_TRUE;
    });
}

WARPKIT_FUNCTION(warpkit_tick)
{
    double step;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_DOUBLE(step)
    ZEND_PARSE_PARAMETERS_END();
    guarded([&] {
        // A tick is a count of microseconds, up to INT64_MAX of them: the whole seconds and the
        // fraction (exact in a double) are counted apart, so the largest steps are not rounded
        // past it. NaN fails the first test.
        __int128 usec = -1;
        if (step >= 0 && step < 1e13) {
            const double whole = std::floor(step);
            usec = static_cast<__int128>(whole) * kUsecPerSec + std::llround((step - whole) * 1e6);
        }
        if (usec < 0 || usec > INT64_MAX) {
            report(E_WARNING, "This function accepts a step of 0 to 9223372036854.775807 seconds.");
            RETVAL_FALSE;
            return;
        }
        // Not a move of the clock: the next answer is the first to tick.
        WARPKIT_G(clock).tick_usec = static_cast<int64_t>(usec);
        RETVAL_TRUE;
    });
}

WARPKIT_FUNCTION(warpkit_return)
{
    // As warpkit_time(): extra arguments are the engine's error on 8.x, ignored on 7.4.
    if (ZEND_NUM_ARGS() != 0 && compat::refuse_argument_count(0, 0)) {
        return;
    }
    move_clock(real_again(WARPKIT_G(clock)));
    RETURN_TRUE;
}

WARPKIT_FUNCTION(warpkit_state)
{
    if (zend_parse_parameters_none() == FAILURE) {
        return;
    }
    const TimeValue now = mock_now();
    const ClockState &clock = WARPKIT_G(clock);
    array_init_size(return_value, 6);
    add_assoc_string(return_value, "mode", const_cast<char *>(mode_name(clock.mode)));
    add_assoc_long(return_value, "timestamp", static_cast<zend_long>(now.sec));
    add_assoc_long(return_value, "microseconds", static_cast<zend_long>(now.usec));
    // The speed a travel runs at: the current one, or on the real clock and frozen the one the
    // next travel keeps.
    add_assoc_double(return_value, "speed",
                     static_cast<double>(clock.speed.num) / static_cast<double>(clock.speed.den));
    add_assoc_double(return_value, "tick", static_cast<double>(clock.tick_usec) / 1e6);
    // Which clock "now" comes from: the request's own, its token's, the shared one, or real.
    ClockState answering;
    add_assoc_string(return_value, "source",
                     const_cast<char *>(source_name(answering_clock(&answering))));
}

WARPKIT_FUNCTION(warpkit_request_clock_token)
{
    if (zend_parse_parameters_none() == FAILURE) {
        return;
    }
    if (const char *token = request_clock_token()) {
        RETURN_STRING(token);
    }
    RETURN_NULL();
}

WARPKIT_FUNCTION(warpkit_time)
{
    // Extra arguments: the engine's own error where it has one (8.x); 7.4 only warns, and they
    // are ignored.
    if (ZEND_NUM_ARGS() != 0 && compat::refuse_argument_count(0, 0)) {
        return;
    }
    RETVAL_LONG(static_cast<zend_long>(mock_now().sec));
    tick_after_answer();
}
