// Instants as signed 64-bit seconds and microseconds, and their arithmetic.
// Plain C++: no engine headers, so it is unit-tested on its own.
#pragma once

#include <cstdint>

struct warpkit_timeval {
    int64_t sec;
    int64_t usec;
};

constexpr int64_t WARPKIT_USEC_PER_SEC = 1000000;

// Brings usec into [0, 1000000) by carrying into sec. Results beyond the 64-bit range of sec
// saturate at the nearest representable instant instead of wrapping.
warpkit_timeval timeval_normalize(__int128 sec, __int128 usec);

// Each returns 0; ret may alias an operand. Results are normalised and saturate.
int timeval_add(warpkit_timeval *ret, const warpkit_timeval *a, const warpkit_timeval *b);
int timeval_sub(warpkit_timeval *ret, const warpkit_timeval *a, const warpkit_timeval *b);
int timeval_mul(warpkit_timeval *ret, const warpkit_timeval *a, int64_t k);

inline bool operator==(const warpkit_timeval &a, const warpkit_timeval &b)
{
    return a.sec == b.sec && a.usec == b.usec;
}
