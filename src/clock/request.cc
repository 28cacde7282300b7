// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/request.h"

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/clock/move.h"
#include "src/clock/request_clock.h"

namespace warpkit {

void clock_request_start() noexcept
{
    shared_clock_request_start();
    request_clock_request_start();
    if (has_request_clock()) {
        hrtime_request_start();
        request_time_at_shared_start(base_now());
        return;
    }
    if (!following_shared_file()) {
        return;
    }
    hrtime_request_start();
    ClockState shared;
    if (shared_mocked_state(&shared)) {
        request_time_at_shared_start(shared_now());
    }
}

void clock_request_end() noexcept
{
    request_time_at_end();
    if (has_request_clock()) {
        // hrtime() goes on from what the token's clock showed, in the thread's next requests too.
        hrtime_clock_will_move();
        request_clock_request_end();
        hrtime_clock_moved();
    }
    move_clock(ClockState{});
    WARPKIT_G(shared_offset) = {0, 0};
}

}  // namespace warpkit
