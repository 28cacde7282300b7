// SPDX-License-Identifier: BSD-3-Clause
// The mock clock: what instant PHP code sees now, the request's own clock over the shared one.
#pragma once

#include <atomic>

#include "src/clock/real_clock.h"
#include "src/clock/request_clock.h"
#include "src/engine/globals.h"

namespace warpkit {

// One load decides the real clock: clock_attention counts the threads that have a mocked clock
// of their own or a token's (while none has, no handler needs to look at its own thread's state, on
// thread-safe engines a lookup of its own) and says whether the shared clock is mocked.
inline bool clock_is_mocked() noexcept
{
    const uint32_t seen = clock_attention.load(std::memory_order_relaxed);
    if (EXPECTED(seen == 0)) {
        return false;
    }
    if ((seen & kMockedThreads) != 0 &&
        (WARPKIT_G(clock).mode != MODE_REAL || has_request_clock())) {
        return true;
    }
    return shared_clock_is_mocked(seen);
}

// Puts the request's own clock in `state`, keeping count of the threads that are mocked. Only
// move_clock() and the end of a block that bailed out call it: every other change of the clock
// is the passing of mocked time.
void put_clock_state(const ClockState &state) noexcept;

// The mocked instant when the real clock shows `now`: the request's own mock, else its base
// clock's (a token's, the shared clock's, or the real clock).
TimeValue mock_instant(const TimeValue &now) noexcept;

// What the request's own travel shows at `now`: its formula's cache, else the formula.
__attribute__((always_inline)) inline TimeValue own_travel_instant(const TimeValue &now) noexcept
{
    TimeValue out;
    if (EXPECTED(travel_form_instant(WARPKIT_G(clock_form), now, &out))) {
        return out;
    }
    return clock_instant(WARPKIT_G(clock), now);
}

// The mocked instant now.
__attribute__((always_inline)) inline TimeValue mock_now() noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    switch (clock.mode) {
        case MODE_FROZEN:
            return clock.instant;
        case MODE_TRAVELLING:
            return own_travel_instant(read_real_clock());
        default:
            return base_now();
    }
}

// Whether a reader of whole seconds may work from the coarse clock at `speed`: its answer then
// trails the fine clock by up to the speed times a tick, as the host's own time() trails it by one
// tick; sound while that stays within a tenth of a second.
inline bool coarse_clock_sound(const Speed &speed) noexcept
{
    constexpr int64_t kMaxLagUs = 100000;
    const int64_t tick = coarse_tick_us();
    int64_t lag;
    return tick > 0 && !__builtin_mul_overflow(speed.num, tick, &lag) &&
           static_cast<__int128>(lag) <= static_cast<__int128>(kMaxLagUs) * speed.den;
}

// The coarse clock for a travel that began at `origin`. Right after a travel the coarse clock may
// still trail the fine reading it began at: the origin, then.
inline TimeValue coarse_clock_since(const TimeValue &origin) noexcept
{
    const TimeValue now = read_coarse_clock();
    return now < origin ? origin : now;
}

// The mocked instant for a host reader of the C library's time() (whole seconds): from the coarse
// clock where that is sound, never before the travel's instant at its origin.
TimeValue mock_now_for_seconds() noexcept;

// The same for the request's own travel where it reads the coarse clock and its formula's cache
// answers; false otherwise.
__attribute__((always_inline)) inline bool own_travel_in_seconds(TimeValue *out) noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    if (clock.mode != MODE_TRAVELLING || !WARPKIT_G(clock_seconds_coarse)) {
        return false;
    }
    return travel_form_instant(WARPKIT_G(clock_form), coarse_clock_since(clock.origin), out);
}

// Where the clock the request answers from comes from: the request's own (a control's, a
// block's), its token's, the shared clock it follows, or the real clock.
enum ClockSource { SOURCE_REAL, SOURCE_OWN, SOURCE_TOKEN, SOURCE_SHARED };

// The clock the request answers from, as mock_instant() reads it: its source, and in `out` its
// state (its mode and speed; a real clock runs at speed 1). What follows the clock (the mocked
// sleeps and waits) asks this, never one source's state.
ClockSource answering_clock(ClockState *out) noexcept;

// 'own', 'token', 'shared' or 'real', as warpkit_state() says it.
inline const char *source_name(ClockSource source) noexcept
{
    switch (source) {
        case SOURCE_OWN:
            return "own";
        case SOURCE_TOKEN:
            return "token";
        case SOURCE_SHARED:
            return "shared";
        default:
            return "real";
    }
}

// Mocked time passed on that clock beyond its own running (a sleep, a wait that timed out): it
// moves on by `by`. A base clock (a token's, the shared one) moves for this request alone, by its
// offset.
void pass_mocked_time(ClockSource source, const TimeValue &by) noexcept;

// After a reader answered from the mock clock: a frozen clock with a tick moves on by it.
inline void tick_after_answer() noexcept
{
    ClockState &clock = WARPKIT_G(clock);
    if (UNEXPECTED(clock.tick_usec != 0) && clock.mode == MODE_FROZEN) {
        clock.instant = timeval_add(clock.instant, {0, clock.tick_usec});
    }
}

}  // namespace warpkit
