// The mock clock: what instant PHP code sees now.
#pragma once

#include <atomic>

#include "src/engine/globals.h"

namespace warpkit {

TimeValue read_real_clock() noexcept;

// How many threads have a mocked clock now: while none has, no handler needs to look at its own
// thread's state (on thread-safe engines a lookup of its own).
extern std::atomic<uint32_t> mocked_threads;

inline bool clock_is_mocked() noexcept
{
    return mocked_threads.load(std::memory_order_relaxed) != 0 && WARPKIT_G(mode) != MODE_REAL;
}

// Sets the calling thread's clock mode, keeping count of the threads that are mocked.
void set_clock_mode(ClockMode mode) noexcept;

// The mocked instant when the real clock shows `now`.
TimeValue mock_instant(const TimeValue &now) noexcept;

// The mocked instant now.
TimeValue mock_now() noexcept;

}  // namespace warpkit

ZEND_FUNCTION(warpkit_time);
