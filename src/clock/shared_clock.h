// SPDX-License-Identifier: BSD-3-Clause
// The shared clock as this process follows it (docs/shared-clock.md): what a reader shows while
// its own request has not mocked its own clock.
#pragma once

#include "src/clock/real_clock.h"
#include "src/engine/globals.h"
#include "src/native/shared_follower.h"

namespace warpkit {

// For readers that find more than kSharedMocked among the shared bits: polls the file where no
// refresher thread runs, reports refusals; whether the shared clock is mocked.
bool attend_shared_clock(uint32_t seen) noexcept;

// Whether the shared clock is mocked, given the attention word a reader loaded.
inline bool shared_clock_is_mocked(uint32_t seen) noexcept
{
    if (EXPECTED((seen & (kSharedPoll | kSharedReport)) == 0)) {
        return (seen & kSharedMocked) != 0;
    }
    return attend_shared_clock(seen);
}

// Reads the process's copy again into this thread's (the shared_seen_* globals).
void read_shared_seen() noexcept;

// This thread's copy of the followed state, in WARPKIT_G(shared_seen_state), its mode real unless
// the state is followed and mocked: one load of the process copy's version while it is unchanged,
// the whole copy read again after a change (consistently: one state, never parts of two). Not
// following any file, the process copy is off (real).
inline ClockMode shared_seen_mode() noexcept
{
    if (UNEXPECTED(WARPKIT_G(shared_seen_version) !=
                   shared_copy_version(WARPKIT_G(shared_follower)))) {
        read_shared_seen();
    }
    return WARPKIT_G(shared_seen_state).mode;
}

// What the request's mocked sleeps added; most requests never sleep on the shared clock.
inline TimeValue with_shared_offset(const TimeValue &shown) noexcept
{
    const TimeValue &offset = WARPKIT_G(shared_offset);
    if (EXPECTED((offset.sec | offset.usec) == 0)) {
        return shown;
    }
    return timeval_add(shown, offset);
}

// The instant the shared clock shows to this request when the real clock shows `now` (the
// request's sleeps' offset included); `now` itself while the shared clock is real.
TimeValue shared_instant_at(const TimeValue &now) noexcept;

// A travelling shared clock now, or the real clock: shared_now() but for a frozen state.
TimeValue shared_moving_now() noexcept;

// The same now; the real clock is read only when needed. Frozen: this thread's copy.
inline TimeValue shared_now() noexcept
{
    if (EXPECTED(shared_seen_mode() == MODE_FROZEN)) {
        return with_shared_offset(WARPKIT_G(shared_seen_state).instant);
    }
    return shared_moving_now();
}

// The followed clock, when it is mocked (frozen or travelling); false otherwise.
bool shared_mocked_state(ClockState *out) noexcept;

// Startup (after the settings), shutdown, the information page's rows (where a file is followed).
void shared_clock_startup() noexcept;
void shared_clock_shutdown() noexcept;
void shared_clock_info() noexcept;

// A request starts: the file is looked at now, refusals not reported yet are, and the request's
// sleeps have added nothing yet.
void shared_clock_request_start() noexcept;

// The trusted owners the request's settings name.
const TrustedOwners &shared_clock_owners() noexcept;

// Whether the request follows a shared clock file (its settings name one), and which.
inline bool following_shared_file() noexcept
{
    return WARPKIT_G(shared_follower) >= 0;
}
inline const char *request_followed_file() noexcept
{
    return followed_file(WARPKIT_G(shared_follower));
}

}  // namespace warpkit
