#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "src/clock/timeval.h"

namespace {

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
    EXPECT_EQ(timeval_normalize(c.sec, c.usec), (warpkit_timeval{c.want_sec, c.want_usec}));
}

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
    warpkit_timeval r;
    warpkit_timeval a{5, 700000}, b{1, 400000};
    timeval_add(&r, &a, &b);
    EXPECT_EQ(r, (warpkit_timeval{7, 100000}));

    warpkit_timeval c{5, 100000};
    timeval_sub(&r, &c, &b);
    EXPECT_EQ(r, (warpkit_timeval{3, 700000}));

    warpkit_timeval d{1, 500000};
    timeval_mul(&r, &d, 3);
    EXPECT_EQ(r, (warpkit_timeval{4, 500000}));

    warpkit_timeval e{-2, 250000};  // -1.75 s
    timeval_mul(&r, &e, -2);
    EXPECT_EQ(r, (warpkit_timeval{3, 500000}));
}

TEST(TimevalArithmetic, ResultMayAliasAnOperand)
{
    warpkit_timeval a{1, 600000};
    timeval_add(&a, &a, &a);
    EXPECT_EQ(a, (warpkit_timeval{3, 200000}));
    timeval_sub(&a, &a, &a);
    EXPECT_EQ(a, (warpkit_timeval{0, 0}));
}

TEST(TimevalArithmetic, SaturatesInsteadOfOverflowing)
{
    warpkit_timeval r;
    const warpkit_timeval max{kMax, 999999}, min{kMin, 0}, one{1, 0}, tick{0, 1};

    timeval_add(&r, &max, &tick);
    EXPECT_EQ(r, max);
    timeval_add(&r, &max, &max);
    EXPECT_EQ(r, max);
    timeval_sub(&r, &min, &one);
    EXPECT_EQ(r, min);
    timeval_sub(&r, &max, &min);
    EXPECT_EQ(r, max);
    timeval_sub(&r, &min, &max);
    EXPECT_EQ(r, min);

    const warpkit_timeval second{1, 0}, back{-1, 0};
    timeval_mul(&r, &second, kMax);
    EXPECT_EQ(r, (warpkit_timeval{kMax, 0}));
    timeval_mul(&r, &max, kMax);
    EXPECT_EQ(r, max);
    timeval_mul(&r, &back, kMax);
    EXPECT_EQ(r, (warpkit_timeval{-kMax, 0}));
    timeval_mul(&r, &min, -1);
    EXPECT_EQ(r, max);
    timeval_mul(&r, &min, kMin);
    EXPECT_EQ(r, max);
}

TEST(TimevalArithmetic, UnnormalisedInputsAreAccepted)
{
    // Values read from a date object are stored as read; arithmetic still normalises them.
    warpkit_timeval r;
    const warpkit_timeval a{10, 3500000}, b{0, -2500000};
    timeval_add(&r, &a, &b);
    EXPECT_EQ(r, (warpkit_timeval{11, 0}));
}

}  // namespace
