// SPDX-License-Identifier: BSD-3-Clause
// The whole state of the mock clock, as a block saves and restores it, and moving the clock the
// way every control does.
#pragma once

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/clock/request_time.h"

namespace warpkit {

struct ClockState {
    ClockMode mode;
    TimeValue frozen_time;
    TimeValue travel_origin;
    TimeValue travel_base;
    int64_t factor;
    int64_t divisor;
    int64_t tick_usec;
};

ClockState current_clock_state() noexcept;
// Puts every field back as it was; the caller keeps hrtime() and REQUEST_TIME in step.
void put_clock_state(const ClockState &state) noexcept;

// Runs set() as a move of the clock that is not the passing of time: hrtime() goes on from the
// value it showed, and REQUEST_TIME shows the mocked instant after it (the original one back on
// the real clock), as freeze, travel, scale and return keep them.
template <typename Set>
void move_clock(Set &&set) noexcept
{
    hrtime_clock_will_move();
    set();
    hrtime_clock_moved();
    if (WARPKIT_G(sync_request_time)) {
        if (WARPKIT_G(mode) == MODE_REAL) {
            restore_request_time();
        } else {
            update_request_time(mock_now());
        }
    }
}

// The state's mode as warpkit_state() names it.
const char *mode_name(ClockMode mode) noexcept;

}  // namespace warpkit

ZEND_FUNCTION(warpkit_state);
