// SPDX-License-Identifier: BSD-3-Clause
// A clock's state, the one type for every clock the module keeps: a request's own, what a block
// puts back, and the shared file's record. Plain C++: no engine headers.
#pragma once

#include <cstdint>

#include "src/native/timeval.h"
#include "src/native/travel.h"

namespace warpkit {

enum ClockMode : uint32_t {
    MODE_REAL = 0,
    MODE_FROZEN = 1,
    MODE_TRAVELLING = 2,
};

// A speed as a fraction: the mocked time passes num / den times as fast as the real time.
struct Speed {
    int64_t num = 1;
    int64_t den = 1;  // >= 1; 1 for whole speeds
};

struct ClockState {
    ClockMode mode = MODE_REAL;
    TimeValue instant = {0, 0};  // the frozen instant, or the travel's instant at its origin
    TimeValue origin = {0, 0};   // the real instant the travel began at
    Speed speed;                 // of a travel; kept while frozen or real for the next one
    int64_t tick_usec = 0;       // what every answer moves a frozen clock on by; 0: no tick
};

// What the clock shows when the real clock shows `now` (a real clock shows `now`): the one travel
// formula, rounded down to the microsecond.
inline TimeValue clock_instant(const ClockState &state, const TimeValue &now) noexcept
{
    switch (state.mode) {
        case MODE_FROZEN:
            return state.instant;
        case MODE_TRAVELLING: {
            TimeValue out;
            if (__builtin_expect(travel_instant_exact(state.origin, state.instant, state.speed.num,
                                                      state.speed.den, now, &out),
                                 1)) {
                return out;
            }
            return travel_instant(state.origin, state.instant, state.speed.num, state.speed.den,
                                  now);
        }
        default:
            return now;
    }
}

// The mode as users read it: "real", "frozen", "travelling".
const char *mode_name(ClockMode mode) noexcept;

}  // namespace warpkit
