/*
 * Adds, subtracts and scales instants in 128-bit arithmetic, then passes each raw result through
 * one normalising step that carries microseconds into seconds and clamps to 64 bits. Operands need
 * not be normalised themselves, because that step takes a negative or oversized microsecond part.
 */
#include "timeval.h"

#include <limits>

namespace {

constexpr __int128 kSecMax = std::numeric_limits<int64_t>::max();
constexpr __int128 kSecMin = std::numeric_limits<int64_t>::min();

}  // namespace

warpkit_timeval timeval_normalize(__int128 sec, __int128 usec)
{
    // 128-bit intermediates hold any sum or product of two 64-bit values exactly, so the only
    // place a result can leave the representable range is the final narrowing below.
    if (usec < 0) {
        const __int128 q = usec / WARPKIT_USEC_PER_SEC;
        const __int128 r = (-usec) % WARPKIT_USEC_PER_SEC;
        if (r != 0) {
            // Rounds down, since usec must not stay negative: for -1500000, q is -1 and r is
            // 500000, so sec drops by 2 and usec becomes 500000.
            sec += q - 1;
            usec = WARPKIT_USEC_PER_SEC - r;
        } else {
            // Whole seconds need their own branch: -2000000 would otherwise leave usec at 1000000,
            // just outside its range.
            sec += q;
            usec = 0;
        }
    } else if (usec >= WARPKIT_USEC_PER_SEC) {
        sec += usec / WARPKIT_USEC_PER_SEC;
        usec %= WARPKIT_USEC_PER_SEC;
    }
    // Checked only after the carry, which can itself push sec past a limit or bring it back
    // inside.
    if (sec > kSecMax) {
        return {static_cast<int64_t>(kSecMax), WARPKIT_USEC_PER_SEC - 1};
    }
    if (sec < kSecMin) {
        return {static_cast<int64_t>(kSecMin), 0};
    }
    return {static_cast<int64_t>(sec), static_cast<int64_t>(usec)};
}

int timeval_add(warpkit_timeval *ret, const warpkit_timeval *a, const warpkit_timeval *b)
{
    *ret = timeval_normalize(static_cast<__int128>(a->sec) + b->sec,
                             static_cast<__int128>(a->usec) + b->usec);
    return 0;
}

int timeval_sub(warpkit_timeval *ret, const warpkit_timeval *a, const warpkit_timeval *b)
{
    *ret = timeval_normalize(static_cast<__int128>(a->sec) - b->sec,
                             static_cast<__int128>(a->usec) - b->usec);
    return 0;
}

int timeval_mul(warpkit_timeval *ret, const warpkit_timeval *a, int64_t k)
{
    *ret = timeval_normalize(static_cast<__int128>(a->sec) * k,
                             static_cast<__int128>(a->usec) * k);
    return 0;
}
