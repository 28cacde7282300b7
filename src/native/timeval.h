// SPDX-License-Identifier: BSD-3-Clause
// Instants (and spans between them) as signed 64-bit seconds and microseconds, with arithmetic
// that saturates instead of wrapping. Plain C++: no engine headers.
#pragma once

#include <cstdint>

namespace warpkit {

struct TimeValue {
    int64_t sec;
    int64_t usec;
};

constexpr int64_t kUsecPerSec = 1000000;

// Brings usec into [0, 1000000) by carrying into sec. Results beyond the 64-bit range of sec
// saturate at the nearest representable instant instead of wrapping.
TimeValue timeval_normalize(__int128 sec, __int128 usec) noexcept;

// Normalised, saturating arithmetic.
TimeValue timeval_add(const TimeValue &a, const TimeValue &b) noexcept;
TimeValue timeval_sub(const TimeValue &a, const TimeValue &b) noexcept;
TimeValue timeval_mul(const TimeValue &a, int64_t k) noexcept;

inline bool operator==(const TimeValue &a, const TimeValue &b) noexcept
{
    return a.sec == b.sec && a.usec == b.usec;
}

inline bool operator<(const TimeValue &a, const TimeValue &b) noexcept
{
    return a.sec < b.sec || (a.sec == b.sec && a.usec < b.usec);
}

}  // namespace warpkit
