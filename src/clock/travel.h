// The instant a travelling clock shows: the instant it was sent to (base), advanced by the real
// time elapsed since the travel began (origin) times the speed factor. Plain C++.
#pragma once

#include "timeval.h"

inline warpkit_timeval travel_instant(const warpkit_timeval &origin, const warpkit_timeval &base,
                                      int64_t factor, const warpkit_timeval &now)
{
    warpkit_timeval elapsed;
    timeval_sub(&elapsed, &now, &origin);
    timeval_mul(&elapsed, &elapsed, factor);
    warpkit_timeval out;
    timeval_add(&out, &base, &elapsed);
    return out;
}
