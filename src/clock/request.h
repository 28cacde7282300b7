// SPDX-License-Identifier: BSD-3-Clause
// What the clock does when a request starts and ends.
#pragma once

namespace warpkit {

// A request with a token starts on the token's clock, a follower's on the shared clock: hrtime()
// from the host's, REQUEST_TIME at the base clock's instant.
void clock_request_start() noexcept;
// Whatever ended the request, its own clock goes back to real, at speed 1 and without a tick, and
// REQUEST_TIME to what it started with.
void clock_request_end() noexcept;

}  // namespace warpkit
