// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/mock_clock.h"

namespace warpkit {

namespace {

// Recomputes the two values derived from the thread's own clock. Every write to that clock in this
// file is followed by this call, or the travel reads would go on from the old origin, instant or
// speed.
void refresh_travel_form() noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    WARPKIT_G(clock_form) =
        clock.mode == MODE_TRAVELLING
            ? travel_form(clock.origin, clock.instant, clock.speed.num, clock.speed.den)
            : TravelForm{};
    WARPKIT_G(clock_seconds_coarse) =
        clock.mode == MODE_TRAVELLING && coarse_clock_sound(clock.speed);
}

}  // namespace

void put_clock_state(const ClockState &state) noexcept
{
    // Read before the assignment below overwrites the old mode.
    const bool was = WARPKIT_G(clock).mode != MODE_REAL;
    const bool is = state.mode != MODE_REAL;
    WARPKIT_G(clock) = state;
    refresh_travel_form();
    // Counts only the crossings between real and mocked: going from frozen to travelling has both
    // flags true and leaves the count alone, so each clock adds at most one.
    if (is && !was) {
        clock_attention.fetch_add(1, std::memory_order_relaxed);
    } else if (was && !is) {
        clock_attention.fetch_sub(1, std::memory_order_relaxed);
    }
}

// The own clock wins whenever it is mocked; a real one leaves the answer to the base clock, worked
// out from the same `now`.
TimeValue mock_instant(const TimeValue &now) noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    if (clock.mode == MODE_REAL) {
        return base_instant_at(now);
    }
    return clock.mode == MODE_TRAVELLING ? own_travel_instant(now) : clock_instant(clock, now);
}

namespace {

// The real instant a whole-second reader works from.
TimeValue real_now_for_seconds(const ClockState &state) noexcept
{
    return coarse_clock_sound(state.speed) ? coarse_clock_since(state.origin) : read_real_clock();
}

}  // namespace

TimeValue mock_now_for_seconds() noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    switch (clock.mode) {
        case MODE_FROZEN:
            // A frozen clock needs no read of the real one.
            return clock.instant;
        case MODE_TRAVELLING: {
            TimeValue out;
            if (own_travel_in_seconds(&out)) {
                return out;
            }
            return own_travel_instant(real_now_for_seconds(clock));
        }
        default:
            break;
    }
    // A travelling base clock: the token's, else the shared clock's.
    const ClockState *base = nullptr;
    // A token hides the shared clock even when its own state isn't travelling; base_now() then
    // answers below.
    if (UNEXPECTED(has_request_clock())) {
        base = &WARPKIT_G(request_clock_state);
    } else if (shared_seen_mode() == MODE_TRAVELLING) {
        base = &WARPKIT_G(shared_seen_state);
    }
    if (base != nullptr && base->mode == MODE_TRAVELLING) {
        return with_shared_offset(clock_instant(*base, real_now_for_seconds(*base)));
    }
    return base_now();
}

// Same precedence as the reads: own, token, shared, real. For a token, `out` lacks the request's
// shared_offset, which the caller has to add.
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
            // Only the instant moves, not the origin, so `by` counts in mocked time and isn't
            // multiplied by the speed.
            WARPKIT_G(clock).instant = timeval_add(WARPKIT_G(clock).instant, by);
            refresh_travel_form();
            break;
        case SOURCE_TOKEN:
        case SOURCE_SHARED:
            // The base clock moves for this request alone, by its offset.
            WARPKIT_G(shared_offset) = timeval_add(WARPKIT_G(shared_offset), by);
            break;
        case SOURCE_REAL:
            // Real time can't be pushed on, so nothing changes.
            break;
    }
}

}  // namespace warpkit
