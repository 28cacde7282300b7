// The mock clock: what instant PHP code sees now.
#pragma once

#include "src/module/globals.h"

#include <atomic>

warpkit_timeval read_real_clock() noexcept;

// How many threads have a mocked clock now: while none has, no handler needs to look at its own
// thread's state (on thread-safe engines a lookup of its own).
extern std::atomic<uint32_t> mocked_threads;

inline bool clock_is_mocked() noexcept
{
    return mocked_threads.load(std::memory_order_relaxed) != 0 &&
           WARPKIT_G(mode) != WARPKIT_MODE_REALTIME;
}

// Sets the calling thread's clock mode, keeping count of the threads that are mocked.
void set_clock_mode(warpkit_mode mode) noexcept;

// The mocked instant; `now` is the real instant to compute from, or null to read the real clock.
int get_mock_timeval(warpkit_timeval *out, const warpkit_timeval *now) noexcept;

// The mocked instant now, from the real clock.
inline warpkit_timeval mock_now() noexcept
{
    warpkit_timeval now;
    get_mock_timeval(&now, nullptr);
    return now;
}

WARPKIT_FUNCTION(warpkit_time);
