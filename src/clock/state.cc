// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/state.h"

namespace warpkit {

ClockState current_clock_state() noexcept
{
    // The braces fill ClockState by position, so this order has to follow its declaration: the
    // last three fields are all int64_t, and swapping two of them would still compile.
    return {WARPKIT_G(mode),           WARPKIT_G(frozen_time),   WARPKIT_G(travel_origin),
            WARPKIT_G(travel_base),    WARPKIT_G(scaling_factor), WARPKIT_G(speed_divisor),
            WARPKIT_G(tick_usec)};
}

// Also restores what the saved mode does not use, such as the travel fields of a frozen clock, so
// a later change of mode finds the values it had.
void put_clock_state(const ClockState &state) noexcept
{
    set_clock_mode(state.mode);
    WARPKIT_G(frozen_time) = state.frozen_time;
    WARPKIT_G(travel_origin) = state.travel_origin;
    WARPKIT_G(travel_base) = state.travel_base;
    WARPKIT_G(scaling_factor) = state.factor;
    WARPKIT_G(speed_divisor) = state.divisor;
    WARPKIT_G(tick_usec) = state.tick_usec;
}

const char *mode_name(ClockMode mode) noexcept
{
    switch (mode) {
        case MODE_FROZEN:
            return "frozen";
        case MODE_TRAVEL:
            return "travelling";
        // MODE_REAL has no case of its own and lands here.
        default:
            return "real";
    }
}

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_state)
{
    if (zend_parse_parameters_none() == FAILURE) {
        return;
    }
    // One reading serves both entries below, so the second and the microseconds belong to the same
    // instant.
    const TimeValue now = mock_now();
    array_init_size(return_value, 5);
    add_assoc_string(return_value, "mode", const_cast<char *>(mode_name(WARPKIT_G(mode))));
    add_assoc_long(return_value, "timestamp", static_cast<zend_long>(now.sec));
    add_assoc_long(return_value, "microseconds", static_cast<zend_long>(now.usec));
    // The speed a travel runs at: the current one, or on the real clock and frozen the one the
    // next travel keeps.
    add_assoc_double(return_value, "speed",
                     static_cast<double>(WARPKIT_G(scaling_factor)) /
                         static_cast<double>(WARPKIT_G(speed_divisor)));
    // Kept in whole microseconds and shown in seconds: 250000 gives 0.25, and 0 means no tick is
    // set.
    add_assoc_double(return_value, "tick", static_cast<double>(WARPKIT_G(tick_usec)) / 1e6);
}
