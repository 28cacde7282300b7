#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "src/clock/travel.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

const warpkit_timeval kOrigin{1700000000, 250000};

warpkit_timeval after(const warpkit_timeval &t, int64_t sec, int64_t usec)
{
    warpkit_timeval d{sec, usec}, r;
    timeval_add(&r, &t, &d);
    return r;
}

TEST(TravelInstant, RunsAtTheFactorFromTheBase)
{
    const warpkit_timeval base{1330837567, 0};
    EXPECT_EQ(travel_instant(kOrigin, base, 1, kOrigin), base);
    EXPECT_EQ(travel_instant(kOrigin, base, 1, after(kOrigin, 1, 0)), (warpkit_timeval{1330837568, 0}));
    EXPECT_EQ(travel_instant(kOrigin, base, 10, after(kOrigin, 1, 0)), (warpkit_timeval{1330837577, 0}));
    EXPECT_EQ(travel_instant(kOrigin, base, 0, after(kOrigin, 100, 0)), base);
    EXPECT_EQ(travel_instant(kOrigin, base, 3, after(kOrigin, 0, 500000)), (warpkit_timeval{1330837568, 500000}));
}

TEST(TravelInstant, RunsOnFromBeforeTheEpoch)
{
    const warpkit_timeval base{-86400 * 365, 0};
    EXPECT_EQ(travel_instant(kOrigin, base, 1, after(kOrigin, 2, 0)), (warpkit_timeval{-86400 * 365 + 2, 0}));
}

TEST(TravelInstant, ExtremesSaturate)
{
    // The clock sent to either end of the range stays exact there and clamps as it runs on.
    EXPECT_EQ(travel_instant(kOrigin, {kMax, 0}, 1, kOrigin), (warpkit_timeval{kMax, 0}));
    EXPECT_EQ(travel_instant(kOrigin, {kMax, 0}, 1, after(kOrigin, 5, 0)), (warpkit_timeval{kMax, 999999}));
    EXPECT_EQ(travel_instant(kOrigin, {kMin, 0}, 1, kOrigin), (warpkit_timeval{kMin, 0}));
    EXPECT_EQ(travel_instant(kOrigin, {kMin, 0}, 1, after(kOrigin, 5, 0)), (warpkit_timeval{kMin + 5, 0}));
    EXPECT_EQ(travel_instant(kOrigin, {0, 0}, kMax, after(kOrigin, 2, 0)), (warpkit_timeval{kMax, 999999}));
    // A real clock that went backwards under a huge factor clamps at the low end.
    EXPECT_EQ(travel_instant(kOrigin, {0, 0}, kMax, after(kOrigin, -2, 0)), (warpkit_timeval{kMin, 0}));
}

}  // namespace

// The 64-bit path and the saturating one agree wherever the first answers.
TEST(TravelInstant, FastPathAgreesWithTheSaturatingArithmetic)
{
    const warpkit_timeval origins[] = {kOrigin, {0, 0}, {-5, 999999}, {1700000000, 999999}};
    const warpkit_timeval bases[] = {{1330837567, 123456}, {-62167219200, 0}, {253402300800, 999999}, {0, 1}};
    const warpkit_timeval steps[] = {{0, 0}, {0, 1}, {1, 999999}, {-1, 0}, {86400 * 365, 500000}, {-3, 250000}};
    const int64_t factors[] = {0, 1, 3, 10, 60, 3600, 1000000};
    for (const auto &o : origins) {
        for (const auto &b : bases) {
            for (const auto &s : steps) {
                for (int64_t k : factors) {
                    const warpkit_timeval now = after(o, s.sec, s.usec);
                    warpkit_timeval fast, slow, e;
                    if (!travel_instant_exact(o, b, k, now, &fast)) {
                        EXPECT_GT(k, 3600) << "a modest travel left the 64-bit path";
                        continue;
                    }
                    timeval_sub(&e, &now, &o);
                    timeval_mul(&e, &e, k);
                    timeval_add(&slow, &b, &e);
                    EXPECT_EQ(fast, slow) << o.sec << " " << b.sec << " " << s.sec << " " << k;
                }
            }
        }
    }
    warpkit_timeval ignored;
    EXPECT_FALSE(travel_instant_exact(kOrigin, {kMax, 0}, 1, after(kOrigin, 5, 0), &ignored));
    EXPECT_FALSE(travel_instant_exact(kOrigin, {0, 0}, kMax, after(kOrigin, 2, 0), &ignored));
}
