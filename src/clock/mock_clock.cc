#include "src/clock/mock_clock.h"

#include <sys/time.h>

#include <ctime>

#include "src/clock/travel.h"

std::atomic<uint32_t> mocked_threads{0};

void set_clock_mode(warpkit_mode mode) noexcept
{
    const bool was = WARPKIT_G(mode) != WARPKIT_MODE_REALTIME;
    const bool is = mode != WARPKIT_MODE_REALTIME;
    WARPKIT_G(mode) = mode;
    if (is && !was) {
        mocked_threads.fetch_add(1, std::memory_order_relaxed);
    } else if (was && !is) {
        mocked_threads.fetch_sub(1, std::memory_order_relaxed);
    }
}

warpkit_timeval read_real_clock() noexcept
{
    struct timeval tv;
    if (gettimeofday(&tv, nullptr) != 0) {
        // Not expected on any supported platform; the whole second is the next best answer.
        return {static_cast<int64_t>(std::time(nullptr)), 0};
    }
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

int get_mock_timeval(warpkit_timeval *out, const warpkit_timeval *now) noexcept
{
    switch (WARPKIT_G(mode)) {
        case WARPKIT_MODE_FREEZE:
            *out = WARPKIT_G(frozen_time);
            break;
        case WARPKIT_MODE_TRAVEL: {
            const warpkit_timeval t = now ? *now : read_real_clock();
            *out = travel_instant(WARPKIT_G(travel_origin), WARPKIT_G(travel_base),
                                  WARPKIT_G(scaling_factor), t);
            break;
        }
        default:
            *out = now ? *now : read_real_clock();
            break;
    }
    return 0;
}

WARPKIT_FUNCTION(warpkit_time)
{
    (void)execute_data;
    RETURN_LONG(static_cast<zend_long>(mock_now().sec));
}
