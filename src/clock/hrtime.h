// SPDX-License-Identifier: BSD-3-Clause
// hrtime() on a mocked clock: it follows the mock while "warpkit.mock_sleep" is on, advancing with
// the mocked instant (at the clock's factor, and by the mocked sleeps) and never going back, not
// even when the clock is frozen, sent elsewhere or returned to real time, nor in the thread's
// later requests: what it ran ahead of the host's own is carried on, up to a bound
// (docs/time-that-passes.md).
#pragma once

#include "src/clock/request_clock.h"
#include "src/engine/globals.h"

namespace warpkit {

// Whether hrtime() follows the mock clock now.
bool hrtime_follows_mock() noexcept;
// What hrtime() shows now, in nanoseconds; `mocked_now` is the mocked instant.
int64_t visible_hrtime_ns(const TimeValue &mocked_now) noexcept;

// Around every move of the clock that is not the passing of time (freeze, travel, scale, return,
// the setting switched, the end of a request): the value shown before is where hrtime() goes on
// from.
void hrtime_clock_will_move() noexcept;
void hrtime_clock_moved() noexcept;

// With "warpkit.mock_sleep" on, hrtime() follows a mocked shared clock, which may move at any time:
// it is then watched on every call, so that it goes on from the value it showed. A token's clock
// stands in for it and does not move.
inline bool hrtime_watches_shared() noexcept
{
    return following_shared_file() && WARPKIT_G(mock_sleep) && !has_request_clock();
}
// A follower's request starts: hrtime() starts from the host's, on whatever the shared clock shows.
void hrtime_request_start() noexcept;

}  // namespace warpkit
