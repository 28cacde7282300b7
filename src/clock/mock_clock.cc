// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/mock_clock.h"

#include <sys/time.h>

#include <ctime>

#include "src/clock/speed.h"
#include "src/native/host_clock.h"
#include "src/native/travel.h"

namespace warpkit {

void set_clock_mode(ClockMode mode) noexcept
{
    const bool was = WARPKIT_G(mode) != MODE_REAL;
    const bool is = mode != MODE_REAL;
    WARPKIT_G(mode) = mode;
    if (is && !was) {
        clock_attention.fetch_add(1, std::memory_order_relaxed);
    } else if (was && !is) {
        clock_attention.fetch_sub(1, std::memory_order_relaxed);
    }
}

TimeValue read_real_clock() noexcept
{
    // The clock the host reads, so a preloaded one (libfaketime) is the real time here too.
    struct timeval tv;
    if (real_gettimeofday(&tv) != 0) {
        // Not expected on any supported platform; the whole second is the next best answer.
        return {static_cast<int64_t>(real_time()), 0};
    }
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

TimeValue mock_instant(const TimeValue &now) noexcept
{
    switch (WARPKIT_G(mode)) {
        case MODE_FROZEN:
            return WARPKIT_G(frozen_time);
        case MODE_TRAVEL:
            return travel_instant(WARPKIT_G(travel_origin), WARPKIT_G(travel_base),
                                  WARPKIT_G(scaling_factor), WARPKIT_G(speed_divisor), now);
        default:
            return shared_instant_at(now);
    }
}

TimeValue mock_now() noexcept
{
    switch (WARPKIT_G(mode)) {
        case MODE_FROZEN:
            return WARPKIT_G(frozen_time);
        case MODE_TRAVEL:
            return mock_instant(read_real_clock());
        default:
            return shared_now();
    }
}

}  // namespace warpkit

WARPKIT_FUNCTION(warpkit_time)
{
    // Extra arguments: the engine's own error where it has one (8.x); 7.4 only warns, and they
    // are ignored.
    if (ZEND_NUM_ARGS() != 0 && warpkit::compat::refuse_argument_count(0, 0)) {
        return;
    }
    RETVAL_LONG(static_cast<zend_long>(warpkit::mock_now().sec));
    warpkit::tick_after_answer();
}
