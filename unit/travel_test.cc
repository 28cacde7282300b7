// SPDX-License-Identifier: BSD-3-Clause
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "src/native/travel.h"

using namespace warpkit;

namespace {

// Tests travel_instant, which takes the real time elapsed since an origin, multiplies it by a
// speed and adds it to a base. Worked examples fix its plain results and its clamping at the ends
// of the int64_t range. The later tests turn to travel_instant_exact, which returns false when it
// can't answer in 64 bits: what it does answer must equal the wider or saturating arithmetic, and
// a refusal must have a cause. Steps of real time are applied to an origin with after().
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The quarter second must cancel out: only the distance from the origin counts, so a base on a
// whole second stays on one after whole steps.
const TimeValue kOrigin{1700000000, 250000};

// Moves t by a step that may also be negative. Microseconds count upwards from the second, so a
// step of {-1, 999999} goes back by one microsecond and {-3, 250000} by 2.75 seconds.
TimeValue after(const TimeValue &t, int64_t sec, int64_t usec)
{
    TimeValue d{sec, usec}, r;
    r = timeval_add(t, d);
    return r;
}

TEST(TravelInstant, RunsAtTheFactorFromTheBase)
{
    const TimeValue base{1330837567, 0};
    EXPECT_EQ(travel_instant(kOrigin, base, 1, kOrigin), base);
    EXPECT_EQ(travel_instant(kOrigin, base, 1, after(kOrigin, 1, 0)), (TimeValue{1330837568, 0}));
    EXPECT_EQ(travel_instant(kOrigin, base, 10, after(kOrigin, 1, 0)), (TimeValue{1330837577, 0}));
    // A factor of 0 holds the clock at the base however much real time passes.
    EXPECT_EQ(travel_instant(kOrigin, base, 0, after(kOrigin, 100, 0)), base);
    // Half a second at factor 3 is 1.5 seconds, so the half carries over into the microseconds.
    EXPECT_EQ(travel_instant(kOrigin, base, 3, after(kOrigin, 0, 500000)),
              (TimeValue{1330837568, 500000}));
}

TEST(TravelInstant, RunsOnFromBeforeTheEpoch)
{
    const TimeValue base{-86400 * 365, 0};
    // Two seconds on from a negative base moves towards zero: -31536000 becomes -31535998.
    EXPECT_EQ(travel_instant(kOrigin, base, 1, after(kOrigin, 2, 0)),
              (TimeValue{-86400 * 365 + 2, 0}));
}

TEST(TravelInstant, ExtremesSaturate)
{
    // The clock sent to either end of the range stays exact there and clamps as it runs on.
    EXPECT_EQ(travel_instant(kOrigin, {kMax, 0}, 1, kOrigin), (TimeValue{kMax, 0}));
    // Clamping at the top sets the microseconds to 999999 as well, the largest value a TimeValue
    // can hold; the low end clamps to 0 microseconds for the same reason.
    EXPECT_EQ(travel_instant(kOrigin, {kMax, 0}, 1, after(kOrigin, 5, 0)),
              (TimeValue{kMax, 999999}));
    EXPECT_EQ(travel_instant(kOrigin, {kMin, 0}, 1, kOrigin), (TimeValue{kMin, 0}));
    // Running on from the low end leads back into the range, so nothing clamps here.
    EXPECT_EQ(travel_instant(kOrigin, {kMin, 0}, 1, after(kOrigin, 5, 0)),
              (TimeValue{kMin + 5, 0}));
    // Here the multiplication overflows, not the addition: kMax times 2 seconds.
    EXPECT_EQ(travel_instant(kOrigin, {0, 0}, kMax, after(kOrigin, 2, 0)),
              (TimeValue{kMax, 999999}));
    // A real clock that went backwards under a huge factor clamps at the low end.
    EXPECT_EQ(travel_instant(kOrigin, {0, 0}, kMax, after(kOrigin, -2, 0)), (TimeValue{kMin, 0}));
}

}  // namespace

// The 64-bit path and the saturating one agree wherever the first answers.
TEST(TravelInstant, FastPathAgreesWithTheSaturatingArithmetic)
{
    const TimeValue origins[] = {kOrigin, {0, 0}, {-5, 999999}, {1700000000, 999999}};
    const TimeValue bases[] = {
        {1330837567, 123456}, {-62167219200, 0}, {253402300800, 999999}, {0, 1}};
    // The steps cover no time at all, a single microsecond, a year, and moves back before the
    // origin.
    const TimeValue steps[] = {{0, 0},      {0, 1}, {1, 999999}, {-1, 0}, {86400 * 365, 500000},
                               {-3, 250000}};
    const int64_t factors[] = {0, 1, 3, 10, 60, 3600, 1000000};
    for (const auto &o : origins) {
        for (const auto &b : bases) {
            for (const auto &s : steps) {
                for (int64_t k : factors) {
                    const TimeValue now = after(o, s.sec, s.usec);
                    TimeValue fast, slow, e;
                    // On false the output is not to be read, so the loop goes on without
                    // comparing.
                    if (!travel_instant_exact(o, b, k, 1, now, &fast)) {
                        // Of these factors only 1000000 may be refused: over the one-year step it
                        // gives about 3.15e19 microseconds, past the 9.22e18 an int64_t holds,
                        // while 3600 gives about 1.14e17.
                        EXPECT_GT(k, 3600) << "a modest travel left the 64-bit path";
                        continue;
                    }
                    // The same formula built from the timeval helpers: elapsed time first, then
                    // the factor, then the base.
                    e = timeval_sub(now, o);
                    e = timeval_mul(e, k);
                    slow = timeval_add(b, e);
                    EXPECT_EQ(fast, slow) << o.sec << " " << b.sec << " " << s.sec << " " << k;
                }
            }
        }
    }
    TimeValue ignored;
    // The 64-bit path refuses where travel_instant clamps: with these inputs the latter returns
    // {kMax, 999999}.
    EXPECT_FALSE(travel_instant_exact(kOrigin, {kMax, 0}, 1, 1, after(kOrigin, 5, 0), &ignored));
    EXPECT_FALSE(travel_instant_exact(kOrigin, {0, 0}, kMax, 1, after(kOrigin, 2, 0), &ignored));
    // Two thirds of kMax seconds would fit, but the product before the division by 3 doesn't, and
    // that is enough for a refusal.
    EXPECT_FALSE(travel_instant_exact(kOrigin, {0, 0}, kMax, 3, after(kOrigin, 2, 0), &ignored));
}

TEST(TravelInstant, FractionalFastPathAgreesWithThe128BitArithmetic)
{
    // Whatever the 64-bit path answers is what the 128-bit one does: the same floor, to the
    // microsecond, either side of the origin and of the epoch.
    const TimeValue origins[] = {kOrigin, {0, 0}, {-5, 999999}, {1700000000, 999999}};
    const TimeValue bases[] = {
        {1330837567, 123456}, {-62167219200, 0}, {253402300800, 999999}, {0, 1}};
    // {-1, 999999} tells a floor from a truncation: a third of minus one microsecond must become
    // -1, not 0.
    const TimeValue steps[] = {{0, 0},  {0, 1},       {0, 999999},           {1, 999999},
                               {-1, 0}, {-1, 999999}, {86400 * 365, 500000}, {-3, 250000}};
    // The large numerators are there to force refusals: over the one-year step 2500001, 999999 and
    // 36000001 each take the product past 64 bits, while 5 or 7 stay well within.
    const int64_t fractions[][2] = {{5, 2},
                                    {1, 3},
                                    {2, 3},
                                    {7, 1000000},
                                    {2500001, 1000000},
                                    {1, 1000000},
                                    {999999, 1000000},
                                    {36000001, 10}};
    for (const auto &o : origins) {
        for (const auto &b : bases) {
            for (const auto &s : steps) {
                for (const auto &f : fractions) {
                    const TimeValue now = after(o, s.sec, s.usec);
                    TimeValue fast;
                    if (!travel_instant_exact(o, b, f[0], f[1], now, &fast)) {
                        // Only where the span in microseconds times the numerator needs more.
                        const __int128 span =
                            static_cast<__int128>(now.sec - o.sec) * 1000000 + (now.usec - o.usec);
                        // Worked out in 128 bits so that this check can't itself overflow while it
                        // looks for an overflow.
                        const __int128 product = span * f[0];
                        // A refusal with a product that fits is a failure, so the fast path can't
                        // pass by giving up too often.
                        EXPECT_TRUE(product > kMax || product < kMin) << s.sec << " " << f[0];
                        continue;
                    }
                    EXPECT_EQ(fast, travel_instant(o, b, f[0], f[1], now))
                        << o.sec << " " << b.sec << " " << s.sec << "." << s.usec << " " << f[0]
                        << "/" << f[1];
                }
            }
        }
    }
}
