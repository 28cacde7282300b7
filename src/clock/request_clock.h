// SPDX-License-Identifier: BSD-3-Clause
// Request clocks (docs/request-clock.md): a request that carries a token the key signed runs on
// the clock the token states, its base clock, the way a follower's runs on the shared clock. The
// base clock is what every reader shows while the request's own clock is real.
#pragma once

#include "src/clock/shared_clock.h"
#include "src/engine/globals.h"

namespace warpkit {

// Startup (after the settings: the key file is read here, once), shutdown, the information rows.
void request_clock_startup() noexcept;
void request_clock_shutdown() noexcept;
void request_clock_info() noexcept;

// A request starts: its token, when the key signed it for this host and it is in force, becomes
// its base clock; otherwise one warning per process and reason goes to the error log. After the
// shared clock's start. At its end the token's clock is gone.
void request_clock_request_start() noexcept;
void request_clock_request_end() noexcept;

// Whether the request runs on a token's clock; the token, or null.
inline bool has_request_clock() noexcept
{
    return WARPKIT_G(request_clock_state).mode != MODE_REAL;
}
inline const char *request_clock_token() noexcept
{
    return has_request_clock() ? WARPKIT_G(request_token) : nullptr;
}

// The base clock: the token's, else the shared clock's (the real clock where that is real). The
// request's mocked sleeps on it add to its offset (shared_offset), which no other request sees.
inline TimeValue base_instant_at(const TimeValue &now) noexcept
{
    if (UNEXPECTED(has_request_clock())) {
        return with_shared_offset(clock_instant(WARPKIT_G(request_clock_state), now));
    }
    return shared_instant_at(now);
}
inline TimeValue base_now() noexcept
{
    if (UNEXPECTED(has_request_clock())) {
        const ClockState &clock = WARPKIT_G(request_clock_state);
        return clock.mode == MODE_FROZEN ? with_shared_offset(clock.instant)
                                         : base_instant_at(read_real_clock());
    }
    return shared_now();
}

}  // namespace warpkit
