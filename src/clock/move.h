// SPDX-License-Identifier: BSD-3-Clause
// How the request's own clock is moved: the one change every control, block, request end makes,
// and the states they move it to.
#pragma once

#include "src/clock/request_time.h"
#include "src/engine/globals.h"

namespace warpkit {

// Moves the clock to `next`, a move that is not the passing of time: hrtime() goes on from the
// value it showed, the count of mocked threads stays right, and REQUEST_TIME shows the instant
// moved to (or `shown`; the request's own start time back on the real clock).
void move_clock(const ClockState &next, const ShownRequestTime *shown = nullptr) noexcept;

// The states the controls move to, from the clock as it is: a travel keeps the speed of the
// last, a frozen or real clock keeps it for the next.
ClockState frozen_at(ClockState from, const TimeValue &instant) noexcept;
ClockState travelling_from(ClockState from, const TimeValue &instant,
                           const TimeValue &real_now) noexcept;
ClockState real_again(ClockState from) noexcept;

}  // namespace warpkit
