// SPDX-License-Identifier: BSD-3-Clause
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "src/native/travel.h"

using namespace warpkit;

namespace {

// The two ends of the 64-bit range: results that would pass them are expected to stop here instead
// of wrapping.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

const TimeValue kOrigin{1700000000, 250000};

TimeValue after(const TimeValue &t, int64_t sec, int64_t usec)
{
    return timeval_add(t, {sec, usec});
}

// The elapsed real time since the origin is multiplied by numerator over denominator and added to
// the base: 3 s at 1/2 adds 1.5 s to 1000 s, giving 1001.5 s.
TEST(FractionalSpeed, RunsAtTheFraction)
{
    const TimeValue base{1000, 0};
    EXPECT_EQ(travel_instant(kOrigin, base, 1, 2, after(kOrigin, 1, 0)), (TimeValue{1000, 500000}));
    EXPECT_EQ(travel_instant(kOrigin, base, 1, 2, after(kOrigin, 3, 0)), (TimeValue{1001, 500000}));
    // 1 µs at 3/2 is 1.5 µs, of which 1 µs is kept.
    EXPECT_EQ(travel_instant(kOrigin, base, 3, 2, after(kOrigin, 0, 1)), (TimeValue{1000, 1}));
    // A zero numerator holds the clock at its base however long real time runs.
    EXPECT_EQ(travel_instant(kOrigin, base, 0, 7, after(kOrigin, 99, 0)), base);
    // A third of a second per second: rounded down to the microsecond, never up.
    EXPECT_EQ(travel_instant(kOrigin, base, 1, 3, after(kOrigin, 1, 0)), (TimeValue{1000, 333333}));
    // Scaling the whole span at once gives exactly 1 s; adding up three rounded seconds would give
    // 999999 µs.
    EXPECT_EQ(travel_instant(kOrigin, base, 1, 3, after(kOrigin, 3, 0)), (TimeValue{1001, 0}));
    // A real clock gone backwards runs the mocked one back, rounded down too.
    EXPECT_EQ(travel_instant(kOrigin, base, 1, 3, after(kOrigin, -1, 0)), (TimeValue{999, 666666}));
}

TEST(FractionalSpeed, AWholeDenominatorIsTheWholeNumberArithmetic)
{
    // With microseconds at 999999, one more carries into the seconds: at factor 1, an elapsed
    // 2.000001 s leads to {-2, 0}.
    const TimeValue base{-5, 999999};
    for (int64_t factor : {int64_t{0}, int64_t{1}, int64_t{60}, kMax}) {
        for (const TimeValue &now :
             {after(kOrigin, 2, 1), after(kOrigin, -7, 3), after(kOrigin, 86400, 0)}) {
            EXPECT_EQ(travel_instant(kOrigin, base, factor, 1, now),
                      travel_instant(kOrigin, base, factor, now));
        }
    }
}

TEST(FractionalSpeed, NeverGoesBackAsRealTimeRuns)
{
    const TimeValue base{1330837567, 123456};
    TimeValue last = travel_instant(kOrigin, base, 7, 10, kOrigin);
    // Each 7 µs step is worth 4.9 µs. The first reading, 0.7 µs, rounds down to the base itself,
    // so equal neighbours must pass and only a decrease fails.
    for (int64_t us = 1; us < 3000; us += 7) {
        const TimeValue now = travel_instant(kOrigin, base, 7, 10, after(kOrigin, 0, us));
        EXPECT_FALSE(now < last) << us;
        last = now;
    }
}

TEST(FractionalSpeed, ExtremesSaturate)
{
    // 2.5 s past the last second stops at the largest instant, so the microseconds become 999999
    // too.
    EXPECT_EQ(travel_instant(kOrigin, {kMax, 0}, 1, 2, after(kOrigin, 5, 0)),
              (TimeValue{kMax, 999999}));
    EXPECT_EQ(travel_instant(kOrigin, {kMin, 0}, 1, 2, after(kOrigin, -5, 0)),
              (TimeValue{kMin, 0}));
    // The largest numerator over a real span of the whole range.
    EXPECT_EQ(travel_instant({kMin, 0}, {0, 0}, kMax, 3, {kMax, 999999}),
              (TimeValue{kMax, 999999}));
    EXPECT_EQ(travel_instant({kMax, 0}, {0, 0}, kMax, 3, {kMin, 0}), (TimeValue{kMin, 0}));
}

// Speeds become millionths, then lowest terms: 3600.25 is 3600250000/1000000, or 14401/4. 1e-7 is
// a tenth of a millionth and rounds to 0/1.
TEST(SpeedFraction, ReducedToAMillionthAtMost)
{
    struct Case {
        double speed;
        int64_t num, den;
    } cases[] = {
        {0.0, 0, 1},
        {1.0, 1, 1},
        {0.5, 1, 2},
        {2.5, 5, 2},
        {0.1, 1, 10},
        {1e-6, 1, 1000000},
        {1e-7, 0, 1},
        {1.0 / 3, 333333, 1000000},
        {3600.25, 14401, 4},
        {9007199254740992.0, 9007199254740992, 1},
        {9.2e18, 9200000000000000000, 1},
        {9223372036854774784.0, 9223372036854774784, 1},  // the largest double below 2^63
        {9223372036854775808.0, kMax, 1},
        {1e300, kMax, 1},
        // Beyond 9.2e12 a speed is kept whole (rounded), never a count of millionths that wrapped.
        {1e13 + 0.5, 10000000000001, 1},
    };
    for (const Case &c : cases) {
        // No expected value is negative, so an output left unwritten fails the comparison.
        int64_t num = -1, den = -1;
        ASSERT_TRUE(speed_fraction(c.speed, &num, &den)) << c.speed;
        EXPECT_EQ(num, c.num) << c.speed;
        EXPECT_EQ(den, c.den) << c.speed;
    }
}

TEST(SpeedFraction, LargeFractionalSpeedsStayPositiveAndClose)
{
    for (double speed : {9199999999999.5, 5e12 + 0.25, 9.2e12 - 0.75}) {
        int64_t num = -1, den = -1;
        ASSERT_TRUE(speed_fraction(speed, &num, &den)) << speed;
        ASSERT_GT(num, 0) << speed;
        ASSERT_GE(den, 1) << speed;
        // Near 9.2e12 the tolerance is about 0.009, so losing the half or quarter would fail.
        EXPECT_NEAR(static_cast<double>(num) / static_cast<double>(den), speed, speed * 1e-15)
            << speed;
    }
}

TEST(SpeedFraction, RefusesWhatIsNoSpeed)
{
    int64_t num = 7, den = 7;
    // -1e-9 is refused even though it is closer to zero than a millionth.
    for (double bad : {-1.0, -1e-9, std::nan(""), double{INFINITY}, -double{INFINITY}}) {
        EXPECT_FALSE(speed_fraction(bad, &num, &den)) << bad;
    }
    // A refusal leaves both outputs as the caller had them.
    EXPECT_EQ(num, 7);
    EXPECT_EQ(den, 7);
}

TEST(SpanAtSpeed, ScalesAndInvertsWithoutOverflow)
{
    EXPECT_EQ(scale_span_us(3000000, 1, 2), 1500000);
    EXPECT_EQ(scale_span_us(kMax, kMax, 1), kMax);
    // Minus a third rounds down to -1, not towards zero.
    EXPECT_EQ(scale_span_us(-1, 1, 3), -1);
    EXPECT_EQ(real_span_us(1500000, 1, 2), 3000000);
    EXPECT_EQ(real_span_us(60000000, 60, 1), 1000000);
    // One real microsecond at speed 3 covers the 1 µs asked for; zero would fall short.
    EXPECT_EQ(real_span_us(1, 3, 1), 1);  // rounded up
    // At speed 0 no real wait covers the span, so the answer is the maximum.
    EXPECT_EQ(real_span_us(1000, 0, 1), kMax);
    EXPECT_EQ(real_span_us(kMax, 1, 1000000), kMax);
}

}  // namespace
