// SPDX-License-Identifier: BSD-3-Clause
// Keeps $_SERVER['REQUEST_TIME'] and ['REQUEST_TIME_FLOAT'] in step with the mock clock: every
// change of them is made here.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// REQUEST_TIME and REQUEST_TIME_FLOAT as $_SERVER shows them now, to show again (a block's end).
class ShownRequestTime {
public:
    ShownRequestTime() noexcept;
    ~ShownRequestTime();
    ShownRequestTime(const ShownRequestTime &) = delete;
    ShownRequestTime &operator=(const ShownRequestTime &) = delete;

    void show_again() const noexcept;

private:
    zval time_;
    zval time_float_;
};

// After the clock moved to `clock` (with "warpkit.sync_request_time" on): REQUEST_TIME shows the
// instant it moved to, or `shown` where given; back on the real clock, what the request started
// with (the shared clock's instant at its start, for a follower).
void request_time_after_move(const ClockState &clock, const ShownRequestTime *shown) noexcept;

// A follower's request starts on a mocked shared clock: REQUEST_TIME shows its instant, and
// shows it again whenever the request's own clock goes back to real.
void request_time_at_shared_start(const TimeValue &instant) noexcept;

// The request ends: the values it started with are put back, and nothing saved outlives it.
void request_time_at_end() noexcept;

}  // namespace warpkit
