// SPDX-License-Identifier: BSD-3-Clause
// The real clock, as the host reads it.
#pragma once

#include <cstdint>
#include <ctime>

#include "src/native/host_clock.h"
#include "src/native/timeval.h"

namespace warpkit {

// The clock the host reads, so a preloaded one (libfaketime) is the real time here too.
inline TimeValue read_real_clock() noexcept
{
    struct timeval tv;
    if (__builtin_expect(real_gettimeofday(&tv) != 0, 0)) {
        // Not expected on any supported platform; the whole second is the next best answer.
        return {static_cast<int64_t>(real_time()), 0};
    }
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

// The coarse clock the C library's time() reads (the last tick's instant, never ahead of
// read_real_clock()), as the host reaches it.
inline TimeValue read_coarse_clock() noexcept
{
    struct timespec ts;
    if (__builtin_expect(real_clock_gettime(CLOCK_REALTIME_COARSE, &ts) != 0, 0)) {
        return read_real_clock();
    }
    return {static_cast<int64_t>(ts.tv_sec), static_cast<int64_t>(ts.tv_nsec / 1000)};
}

// The coarse clock's tick in microseconds, read once; 0 where it has none.
int64_t coarse_tick_us() noexcept;

}  // namespace warpkit
