// SPDX-License-Identifier: BSD-3-Clause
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

// Sleeps the real part of a mocked sleep on a clock running at num / den; on an interruption,
// *left_ns is the mocked time left.
int sleep_real_part(const struct timespec *req, int64_t num, int64_t den,
                    __int128 *left_ns) noexcept
{
    const __int128 asked = static_cast<__int128>(req->tv_sec) * kNsPerSec + req->tv_nsec;
    const struct timespec real_req = from_ns(asked * den / num);
    struct timespec real_rem = {0, 0};
    if (real_nanosleep(&real_req, &real_rem) == 0) {
        return 0;
    }
    const int error = errno;
    *left_ns = (static_cast<__int128>(real_rem.tv_sec) * kNsPerSec + real_rem.tv_nsec) * num / den;
    errno = error;
    return -1;
}

// Where the sleep moves the clock on: the request's own mock, or the request's offset from its
// base clock's instant (a token's or the shared clock's), which no other request sees.
void move_on(const TimeValue &by, bool own) noexcept
{
    TimeValue &moved = own ? WARPKIT_G(clock).instant : WARPKIT_G(shared_offset);
    moved = timeval_add(moved, by);
}

}  // namespace

int sleep_on_mock_clock(MockedNow *now, const struct timespec *req, struct timespec *rem) noexcept
{
    if (!req || req->tv_sec < 0 || req->tv_nsec < 0 || req->tv_nsec >= kNsPerSec) {
        errno = EINVAL;
        return -1;
    }
    const TimeValue before = mock_now();
    const TimeValue asked = {static_cast<int64_t>(req->tv_sec), req->tv_nsec / 1000};
    const TimeValue target = timeval_add(before, asked);

    // The speed of the clock the request sees: its own, else its base clock's (the real
    // clock's, 1, when the shared clock has just gone back to real).
    ClockState clock = WARPKIT_G(clock);
    const bool own = clock.mode != MODE_REAL;
    if (!own && !base_mocked_state(&clock)) {
        clock = ClockState{};
    }
    const bool standing = clock.mode == MODE_FROZEN;
    const int64_t num = clock.speed.num, den = clock.speed.den;
    int result = 0;
    int error = 0;
    if (standing) {
        move_on(asked, own);
    } else {
        __int128 left_ns = 0;
        if (num > 0 && sleep_real_part(req, num, den, &left_ns) != 0) {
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
            move_on(timeval_sub(target, shown), own);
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
