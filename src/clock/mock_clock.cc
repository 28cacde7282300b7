#include "src/clock/mock_clock.h"

#include <sys/time.h>

#include <ctime>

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
    struct timeval tv;
    if (gettimeofday(&tv, nullptr) != 0) {
        // Not expected on any supported platform; the whole second is the next best answer.
        return {static_cast<int64_t>(std::time(nullptr)), 0};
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
                                  WARPKIT_G(scaling_factor), now);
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
    (void)execute_data;
    RETURN_LONG(static_cast<zend_long>(warpkit::mock_now().sec));
}
