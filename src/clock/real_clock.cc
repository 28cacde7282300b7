// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/real_clock.h"

#include <sys/time.h>

#include <ctime>

#include "src/native/host_clock.h"

namespace warpkit {

int64_t coarse_tick_us() noexcept
{
    static const int64_t tick = [] {
        struct timespec res;
        // A resolution of a second or more counts as no tick.
        if (clock_getres(CLOCK_REALTIME_COARSE, &res) != 0 || res.tv_sec != 0) {
            return int64_t{0};
        }
        // Rounded up, so the lag is never understated: 3999001 ns gives 4000.
        return static_cast<int64_t>((res.tv_nsec + 999) / 1000);
    }();
    return tick;
}

}  // namespace warpkit
