// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/timeval.h"

#include <limits>

namespace warpkit {

namespace {

constexpr __int128 kSecMax = std::numeric_limits<int64_t>::max();
constexpr __int128 kSecMin = std::numeric_limits<int64_t>::min();

}  // namespace

TimeValue timeval_normalize(__int128 sec, __int128 usec) noexcept
{
    // 128-bit intermediates hold any sum or product of two 64-bit values exactly, so the only
    // place a result can leave the representable range is the final narrowing below.
    if (usec < 0) {
        const __int128 q = usec / kUsecPerSec;
        const __int128 r = (-usec) % kUsecPerSec;
        if (r != 0) {
            sec += q - 1;
            usec = kUsecPerSec - r;
        } else {
            sec += q;
            usec = 0;
        }
    } else if (usec >= kUsecPerSec) {
        sec += usec / kUsecPerSec;
        usec %= kUsecPerSec;
    }
    if (sec > kSecMax) {
        return {static_cast<int64_t>(kSecMax), kUsecPerSec - 1};
    }
    if (sec < kSecMin) {
        return {static_cast<int64_t>(kSecMin), 0};
    }
    return {static_cast<int64_t>(sec), static_cast<int64_t>(usec)};
}

TimeValue timeval_add(const TimeValue &a, const TimeValue &b) noexcept
{
    return timeval_normalize(static_cast<__int128>(a.sec) + b.sec,
                             static_cast<__int128>(a.usec) + b.usec);
}

TimeValue timeval_sub(const TimeValue &a, const TimeValue &b) noexcept
{
    return timeval_normalize(static_cast<__int128>(a.sec) - b.sec,
                             static_cast<__int128>(a.usec) - b.usec);
}

TimeValue timeval_mul(const TimeValue &a, int64_t k) noexcept
{
    return timeval_normalize(static_cast<__int128>(a.sec) * k, static_cast<__int128>(a.usec) * k);
}

}  // namespace warpkit
