// The instant a travelling clock shows: the instant it was sent to (base), advanced by the real
// time elapsed since the travel began (origin) times the speed factor. Plain C++.
#pragma once

#include "timeval.h"

// The same, computed in 64 bits as long as nothing overflows (every real-life travel): false when
// something would, and the saturating arithmetic must decide.
inline bool travel_instant_exact(const warpkit_timeval &origin, const warpkit_timeval &base,
                                 int64_t factor, const warpkit_timeval &now, warpkit_timeval *out)
{
    int64_t seconds, elapsed, scaled;
    if (__builtin_sub_overflow(now.sec, origin.sec, &seconds) ||
        __builtin_mul_overflow(seconds, WARPKIT_USEC_PER_SEC, &elapsed) ||
        __builtin_add_overflow(elapsed, now.usec - origin.usec, &elapsed) ||
        __builtin_mul_overflow(elapsed, factor, &scaled) ||
        __builtin_add_overflow(scaled, base.usec, &scaled)) {
        return false;
    }
    int64_t carry = scaled / WARPKIT_USEC_PER_SEC;
    int64_t usec = scaled % WARPKIT_USEC_PER_SEC;
    if (usec < 0) {
        carry -= 1;
        usec += WARPKIT_USEC_PER_SEC;
    }
    int64_t sec;
    if (__builtin_add_overflow(base.sec, carry, &sec)) {
        return false;
    }
    *out = {sec, usec};
    return true;
}

inline warpkit_timeval travel_instant(const warpkit_timeval &origin, const warpkit_timeval &base,
                                      int64_t factor, const warpkit_timeval &now)
{
    warpkit_timeval out;
    if (travel_instant_exact(origin, base, factor, now, &out)) {
        return out;
    }
    warpkit_timeval elapsed;
    timeval_sub(&elapsed, &now, &origin);
    timeval_mul(&elapsed, &elapsed, factor);
    timeval_add(&out, &base, &elapsed);
    return out;
}
