// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/mock_clock.h"

namespace warpkit {

void put_clock_state(const ClockState &state) noexcept
{
    const bool was = WARPKIT_G(clock).mode != MODE_REAL;
    const bool is = state.mode != MODE_REAL;
    WARPKIT_G(clock) = state;
    if (is && !was) {
        clock_attention.fetch_add(1, std::memory_order_relaxed);
    } else if (was && !is) {
        clock_attention.fetch_sub(1, std::memory_order_relaxed);
    }
}

TimeValue mock_instant(const TimeValue &now) noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    if (clock.mode == MODE_REAL) {
        return base_instant_at(now);
    }
    return clock_instant(clock, now);
}

TimeValue mock_now() noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    switch (clock.mode) {
        case MODE_FROZEN:
            return clock.instant;
        case MODE_TRAVELLING:
            return clock_instant(clock, read_real_clock());
        default:
            return base_now();
    }
}

ClockSource answering_clock(ClockState *out) noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    if (clock.mode != MODE_REAL) {
        *out = clock;
        return SOURCE_OWN;
    }
    if (has_request_clock()) {
        *out = WARPKIT_G(request_clock_state);
        return SOURCE_TOKEN;
    }
    if (shared_mocked_state(out)) {
        return SOURCE_SHARED;
    }
    *out = ClockState{};
    return SOURCE_REAL;
}

void pass_mocked_time(ClockSource source, const TimeValue &by) noexcept
{
    switch (source) {
        case SOURCE_OWN:
            WARPKIT_G(clock).instant = timeval_add(WARPKIT_G(clock).instant, by);
            break;
        case SOURCE_TOKEN:
        case SOURCE_SHARED:
            // The base clock moves for this request alone, by its offset.
            WARPKIT_G(shared_offset) = timeval_add(WARPKIT_G(shared_offset), by);
            break;
        case SOURCE_REAL:
            break;
    }
}

}  // namespace warpkit
