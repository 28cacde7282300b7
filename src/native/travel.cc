// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/travel.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace warpkit {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Floor division and its non-negative remainder, for a positive divisor.
__int128 floor_div(__int128 a, __int128 d, __int128 *rem) noexcept
{
    __int128 q = a / d;
    __int128 r = a % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    *rem = r;
    return q;
}

int64_t clamp(__int128 v) noexcept
{
    return v > kMax ? kMax : v < kMin ? kMin : static_cast<int64_t>(v);
}

}  // namespace

TimeValue travel_instant(const TimeValue &origin, const TimeValue &base, int64_t numerator,
                         int64_t denominator, const TimeValue &now) noexcept
{
    if (denominator <= 1) {
        return travel_instant(origin, base, numerator, now);
    }
    // The span saturates at the 64-bit range of seconds; each part times a 64-bit numerator then
    // fits 128 bits, and so does the remainder carried into the microseconds.
    const TimeValue span = timeval_sub(now, origin);
    __int128 rem;
    const __int128 sec = floor_div(static_cast<__int128>(span.sec) * numerator, denominator, &rem);
    __int128 ignored;
    const __int128 usec = floor_div(
        rem * kUsecPerSec + static_cast<__int128>(span.usec) * numerator, denominator, &ignored);
    return timeval_add(base, timeval_normalize(sec, usec));
}

bool speed_fraction(double speed, int64_t *numerator, int64_t *denominator) noexcept
{
    if (!std::isfinite(speed) || speed < 0) {
        return false;
    }
    // Below 9.2e12 a count of millionths fits 64 bits; from there a millionth is less than one
    // part in 10^18 of the speed, which is kept whole.
    constexpr double kFractionsBelow = 9.2e12;
    if (speed >= kFractionsBelow || speed == std::floor(speed)) {
        // 2^63, the first double beyond the 64-bit range.
        *numerator =
            speed >= 9223372036854775808.0 ? kMax : static_cast<int64_t>(std::llround(speed));
        *denominator = 1;
        return true;
    }
    int64_t den = kUsecPerSec;
    int64_t num = static_cast<int64_t>(std::llround(speed * static_cast<double>(den)));
    const int64_t g = num == 0 ? den : std::gcd(num, den);
    *numerator = num / g;
    *denominator = den / g;
    return true;
}

int64_t scale_span_us(int64_t span_us, int64_t numerator, int64_t denominator) noexcept
{
    __int128 rem;
    return clamp(floor_div(static_cast<__int128>(span_us) * numerator,
                           denominator > 0 ? denominator : 1, &rem));
}

int64_t real_span_us(int64_t mocked_us, int64_t numerator, int64_t denominator) noexcept
{
    if (numerator <= 0) {
        return kMax;
    }
    // Rounded up: a wait cut short by rounding would end before its mocked time is due.
    const __int128 scaled = static_cast<__int128>(mocked_us) * (denominator > 0 ? denominator : 1);
    return clamp((scaled + numerator - 1) / numerator);
}

}  // namespace warpkit
