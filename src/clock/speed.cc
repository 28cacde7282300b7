// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/speed.h"

#include <cmath>

#include "src/clock/state.h"
#include "src/engine/host_call.h"
#include "src/native/travel.h"

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_speed)
{
    double speed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_DOUBLE(speed)
    ZEND_PARSE_PARAMETERS_END();
    guarded([&] {
        int64_t numerator, denominator;
        if (!speed_fraction(speed, &numerator, &denominator)) {
            report(E_WARNING, "This function accepts a finite speed of zero or more.");
            RETVAL_FALSE;
            return;
        }
        // As warpkit_scale(): the clock runs on at the speed from the instant it shows.
        const TimeValue now = read_real_clock();
        const TimeValue shown = mock_instant(now);
        move_clock([&] {
            set_clock_mode(MODE_TRAVEL);
            WARPKIT_G(travel_origin) = now;
            WARPKIT_G(travel_base) = shown;
            WARPKIT_G(scaling_factor) = numerator;
            WARPKIT_G(speed_divisor) = denominator;
        });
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
        if (!std::isfinite(step) || step < 0 || step >= 9e12) {
            report(E_WARNING, "This function accepts a finite step of zero or more seconds.");
            RETVAL_FALSE;
            return;
        }
        // Not a move of the clock: the next answer is the first to tick.
        WARPKIT_G(tick_usec) = static_cast<int64_t>(std::llround(step * 1e6));
        RETVAL_TRUE;
    });
}
