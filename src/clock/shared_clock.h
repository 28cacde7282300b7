// SPDX-License-Identifier: BSD-3-Clause
// The shared clock as this process follows it (docs/shared-clock.md): what a reader shows while
// its own request has not mocked its own clock, and what the request start and end do about it.
#pragma once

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

// The instant the shared clock shows to this request when the real clock shows `now` (the
// request's sleeps' offset included); `now` itself while the shared clock is real.
TimeValue shared_instant_at(const TimeValue &now) noexcept;
// The same now; the real clock is read only when needed.
TimeValue shared_now() noexcept;

// The followed state, when it is mocked (frozen or travelling); false otherwise.
bool shared_mocked_state(SharedState *out) noexcept;

// Startup (after the settings), request start and end, shutdown, the information page's rows
// (where a file is followed).
void shared_clock_startup() noexcept;
void shared_clock_request_start() noexcept;
void shared_clock_request_end() noexcept;
void shared_clock_shutdown() noexcept;
void shared_clock_info() noexcept;

// The trusted owners the settings name.
const TrustedOwners &shared_clock_owners() noexcept;

}  // namespace warpkit
