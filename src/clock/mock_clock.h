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

// The mocked instant now.
TimeValue mock_now() noexcept;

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
