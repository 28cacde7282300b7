// SPDX-License-Identifier: BSD-3-Clause
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "src/native/timeval.h"

using namespace warpkit;

namespace {

// Pins down the arithmetic on second and microsecond pairs that the clock calculations build on.
// Results keep microseconds in 0..999999 and let the seconds carry the sign, so -1.5 s is {-2,
// 500000}. Whatever leaves the 64-bit range of seconds clamps to {kMax, 999999} or {kMin, 0}
// instead of wrapping.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct NormalizeCase {
    int64_t sec, usec;
    int64_t want_sec, want_usec;
};

class Normalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize, CarriesMicrosecondsIntoSeconds)
{
    const NormalizeCase &c = GetParam();
    EXPECT_EQ(timeval_normalize(c.sec, c.usec), (TimeValue{c.want_sec, c.want_usec}));
}

// Negative microseconds borrow a second: -1 becomes second -1 plus 999999. An exact -1000000 must
// borrow one second, not two.
INSTANTIATE_TEST_SUITE_P(Cases, Normalize,
                         ::testing::Values(NormalizeCase{0, -1500000, -2, 500000},
                                           NormalizeCase{0, -1000000, -1, 0},
                                           NormalizeCase{0, 2500000, 2, 500000},
                                           NormalizeCase{0, -1, -1, 999999},
                                           NormalizeCase{5, 999999, 5, 999999},
                                           NormalizeCase{5, 1000000, 6, 0},
                                           NormalizeCase{-3, 0, -3, 0},
                                           // Saturation at both ends of the range.
                                           NormalizeCase{kMax, 1000000, kMax, 999999},
                                           NormalizeCase{kMin, -1, kMin, 0},
                                           NormalizeCase{kMin, kMin, kMin, 0},
                                           NormalizeCase{kMax, kMax, kMax, 999999}));

TEST(TimevalArithmetic, AddSubMulNormalise)
{
    TimeValue r;
    TimeValue a{5, 700000}, b{1, 400000};
    r = timeval_add(a, b);
    EXPECT_EQ(r, (TimeValue{7, 100000}));

    TimeValue c{5, 100000};
    // 100000 - 400000 is negative, so a second is borrowed: 5.1 - 1.4 = 3.7.
    r = timeval_sub(c, b);
    EXPECT_EQ(r, (TimeValue{3, 700000}));

    TimeValue d{1, 500000};
    r = timeval_mul(d, 3);
    EXPECT_EQ(r, (TimeValue{4, 500000}));

    TimeValue e{-2, 250000};  // -1.75 s
    // The factor applies to the value as a whole, -1.75 * -2 = 3.5, with the positive microsecond
    // part counted against the negative seconds.
    r = timeval_mul(e, -2);
    EXPECT_EQ(r, (TimeValue{3, 500000}));
}

TEST(TimevalArithmetic, ResultMayAliasAnOperand)
{
    TimeValue a{1, 600000};
    // Both operands and the target are one variable, so the result must not depend on the target
    // being a separate object.
    a = timeval_add(a, a);
    EXPECT_EQ(a, (TimeValue{3, 200000}));
    a = timeval_sub(a, a);
    EXPECT_EQ(a, (TimeValue{0, 0}));
}

TEST(TimevalArithmetic, SaturatesInsteadOfOverflowing)
{
    TimeValue r;
    const TimeValue max{kMax, 999999}, min{kMin, 0}, one{1, 0}, tick{0, 1};

    r = timeval_add(max, tick);
    EXPECT_EQ(r, max);
    r = timeval_add(max, max);
    EXPECT_EQ(r, max);
    r = timeval_sub(min, one);
    EXPECT_EQ(r, min);
    // The difference is about twice the range, so it clamps high even though both operands are
    // valid.
    r = timeval_sub(max, min);
    EXPECT_EQ(r, max);
    r = timeval_sub(min, max);
    EXPECT_EQ(r, min);

    const TimeValue second{1, 0}, back{-1, 0};
    r = timeval_mul(second, kMax);
    // This product fits exactly, so the microseconds stay 0; a clamped result would show 999999.
    EXPECT_EQ(r, (TimeValue{kMax, 0}));
    r = timeval_mul(max, kMax);
    EXPECT_EQ(r, max);
    r = timeval_mul(back, kMax);
    // -kMax is kMin + 1, still in range, and must not be clamped.
    EXPECT_EQ(r, (TimeValue{-kMax, 0}));
    // Negating kMin gives kMax + 1, one past the top, hence the clamp.
    r = timeval_mul(min, -1);
    EXPECT_EQ(r, max);
    r = timeval_mul(min, kMin);
    EXPECT_EQ(r, max);
}

TEST(TimevalArithmetic, UnnormalisedInputsAreAccepted)
{
    // Values read from a date object are stored as read; arithmetic still normalises them.
    TimeValue r;
    // These are 13.5 s and -2.5 s, so the sum is exactly 11 s.
    const TimeValue a{10, 3500000}, b{0, -2500000};
    r = timeval_add(a, b);
    EXPECT_EQ(r, (TimeValue{11, 0}));
}

}  // namespace
