// SPDX-License-Identifier: BSD-3-Clause
// The mock clock: what instant PHP code sees now.
#pragma once

#include <atomic>

#include "src/clock/shared_clock.h"
#include "src/engine/globals.h"

namespace warpkit {

TimeValue read_real_clock() noexcept;

// One load decides the real clock: clock_attention counts the threads that have a mocked clock
// of their own (while none has, no handler needs to look at its own thread's state, on
// thread-safe engines a lookup of its own) and says whether the shared clock is mocked.
inline bool clock_is_mocked() noexcept
{
    const uint32_t seen = clock_attention.load(std::memory_order_relaxed);
    if (EXPECTED(seen == 0)) {
        return false;
    }
    if ((seen & kMockedThreads) != 0 && WARPKIT_G(mode) != MODE_REAL) {
        return true;
    }
    return shared_clock_is_mocked(seen);
}

// Sets the calling thread's clock mode, keeping count of the threads that are mocked.
void set_clock_mode(ClockMode mode) noexcept;

// The mocked instant when the real clock shows `now`: the request's own mock, else the shared
// clock's (the real clock where that is real).
TimeValue mock_instant(const TimeValue &now) noexcept;

// The mocked instant now.
TimeValue mock_now() noexcept;

}  // namespace warpkit

ZEND_FUNCTION(warpkit_time);
