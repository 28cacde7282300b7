#include "src/clock/mocked_sleep.h"

#include <cerrno>

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"

namespace warpkit {

namespace {

constexpr int64_t kNsPerSec = 1000000000;

struct timespec from_ns(__int128 ns) noexcept
{
    constexpr __int128 kMax = static_cast<__int128>(INT64_MAX) * kNsPerSec;
    if (ns > kMax) {
        ns = kMax;
    }
    return {static_cast<time_t>(ns / kNsPerSec), static_cast<long>(ns % kNsPerSec)};
}

// Sleeps the real part of a mocked sleep; on an interruption, *left_ns is the mocked time left.
// The speed is numerator / denominator, above 0.
int sleep_real_part(const struct timespec *req, int64_t numerator, int64_t denominator,
                    __int128 *left_ns) noexcept
{
    const __int128 asked = static_cast<__int128>(req->tv_sec) * kNsPerSec + req->tv_nsec;
    const struct timespec real_req = from_ns(asked * denominator / numerator);
    struct timespec real_rem = {0, 0};
    if (real_nanosleep(&real_req, &real_rem) == 0) {
        return 0;
    }
    const int error = errno;
    *left_ns = (static_cast<__int128>(real_rem.tv_sec) * kNsPerSec + real_rem.tv_nsec) * numerator /
               denominator;
    errno = error;
    return -1;
}

}  // namespace

int sleep_on_mock_clock(MockedNow *now, const struct timespec *req,
                        struct timespec *rem) noexcept
{
    if (!req || req->tv_sec < 0 || req->tv_nsec < 0 || req->tv_nsec >= kNsPerSec) {
        errno = EINVAL;
        return -1;
    }
    const TimeValue before = mock_now();
    const TimeValue asked = {static_cast<int64_t>(req->tv_sec), req->tv_nsec / 1000};
    const TimeValue target = timeval_add(before, asked);

    int result = 0;
    int error = 0;
    if (WARPKIT_G(mode) == MODE_FROZEN) {
        WARPKIT_G(frozen_time) = target;
    } else {
        const int64_t factor = WARPKIT_G(scaling_factor);
        __int128 left_ns = 0;
        if (factor > 0 && sleep_real_part(req, factor, WARPKIT_G(speed_divisor), &left_ns) != 0) {
            result = -1;
            error = errno;
            if (rem && error == EINTR) {
                *rem = from_ns(left_ns);
            }
        }
        // However the real part fell short, an uninterrupted sleep leaves the clock moved on by
        // all it asked for.
        const TimeValue shown = mock_now();
        if (result == 0 && shown < target) {
            const TimeValue short_by = timeval_sub(target, shown);
            WARPKIT_G(travel_base) = timeval_add(WARPKIT_G(travel_base), short_by);
        }
    }
    now->instant = mock_now();
    if (now->has_monotonic) {
        now->monotonic_ns = visible_hrtime_ns(now->instant);
    }
    if (result != 0) {
        errno = error;
    }
    return result;
}

}  // namespace warpkit
