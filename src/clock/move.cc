// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/move.h"

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"

namespace warpkit {

void move_clock(const ClockState &next, const ShownRequestTime *shown) noexcept
{
    // The order matters: the first hrtime call must run while the old state still answers and the
    // second once the new one does, or hrtime() would not go on from the value it showed.
    hrtime_clock_will_move();
    put_clock_state(next);
    hrtime_clock_moved();
    request_time_after_move(next, shown);
}

ClockState frozen_at(ClockState from, const TimeValue &instant) noexcept
{
    from.mode = MODE_FROZEN;
    from.instant = instant;
    return from;
}

ClockState travelling_from(ClockState from, const TimeValue &instant,
                           const TimeValue &real_now) noexcept
{
    from.mode = MODE_TRAVELLING;
    from.instant = instant;
    // `instant` and `origin` form a pair: the clock shows `instant` when the real clock reads
    // `real_now`.
    from.origin = real_now;
    return from;
}

ClockState real_again(ClockState from) noexcept
{
    from.mode = MODE_REAL;
    return from;
}

}  // namespace warpkit
