// SPDX-License-Identifier: BSD-3-Clause
// The instant a travelling clock shows: the instant it was sent to (base), advanced by the real
// time elapsed since the travel began (origin) times the speed factor. Plain C++.
#pragma once

#include "src/native/timeval.h"

namespace warpkit {

// The same at numerator / denominator times the real speed (a denominator of 1 or less: a whole
// speed), rounded down to the microsecond, computed in 64 bits as long as nothing overflows (every
// real-life travel): false when something would, and the saturating arithmetic must decide.
inline bool travel_instant_exact(const TimeValue &origin, const TimeValue &base, int64_t numerator,
                                 int64_t denominator, const TimeValue &now, TimeValue *out) noexcept
{
    int64_t seconds, usec_apart, sec, scaled;
    if (__builtin_sub_overflow(now.sec, origin.sec, &seconds) ||
        __builtin_sub_overflow(now.usec, origin.usec, &usec_apart)) {
        return false;
    }
    if (denominator <= 1) {
        // The whole seconds times the factor are whole seconds: only the microseconds' carry
        // needs dividing, a short chain after the clock read.
        if (__builtin_mul_overflow(seconds, numerator, &sec) ||
            __builtin_add_overflow(sec, base.sec, &sec) ||
            __builtin_mul_overflow(usec_apart, numerator, &scaled) ||
            __builtin_add_overflow(scaled, base.usec, &scaled)) {
            return false;
        }
    } else {
        int64_t elapsed;
        if (__builtin_mul_overflow(seconds, kUsecPerSec, &elapsed) ||
            __builtin_add_overflow(elapsed, usec_apart, &elapsed) ||
            __builtin_mul_overflow(elapsed, numerator, &scaled)) {
            return false;
        }
        const int64_t rem = scaled % denominator;
        scaled = scaled / denominator - (rem < 0 ? 1 : 0);
        if (__builtin_add_overflow(scaled, base.usec, &scaled)) {
            return false;
        }
        sec = base.sec;
    }
    int64_t carry = scaled / kUsecPerSec;
    int64_t usec = scaled % kUsecPerSec;
    if (usec < 0) {
        carry -= 1;
        usec += kUsecPerSec;
    }
    if (__builtin_add_overflow(sec, carry, &sec)) {
        return false;
    }
    *out = {sec, usec};
    return true;
}

inline TimeValue travel_instant(const TimeValue &origin, const TimeValue &base, int64_t factor,
                                const TimeValue &now) noexcept
{
    TimeValue out;
    if (travel_instant_exact(origin, base, factor, 1, now, &out)) {
        return out;
    }
    return timeval_add(base, timeval_mul(timeval_sub(now, origin), factor));
}

// A fractional speed: the real time elapsed times numerator / denominator (denominator >= 1),
// rounded down to the microsecond so a clock never runs back between two reads. Saturates as the
// whole-number arithmetic does.
TimeValue travel_instant(const TimeValue &origin, const TimeValue &base, int64_t numerator,
                         int64_t denominator, const TimeValue &now) noexcept;

// The speed as a reduced fraction with a denominator of at most a million (1 for a whole speed,
// and for 0); false for a negative, infinite or NaN speed. From 9.2e12 on the speed is kept whole,
// and beyond the 64-bit range it saturates there.
bool speed_fraction(double speed, int64_t *numerator, int64_t *denominator) noexcept;

// What a span of real time comes to at the speed: `span_us` times numerator / denominator, rounded
// down, saturating at the 64-bit range.
int64_t scale_span_us(int64_t span_us, int64_t numerator, int64_t denominator) noexcept;

// The real time a span of mocked time takes at the speed, rounded up; INT64_MAX for speed 0.
int64_t real_span_us(int64_t mocked_us, int64_t numerator, int64_t denominator) noexcept;

}  // namespace warpkit
