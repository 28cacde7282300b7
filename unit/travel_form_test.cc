// SPDX-License-Identifier: BSD-3-Clause
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "src/native/travel.h"
#include "src/native/travel_form.h"

using namespace warpkit;

namespace {

// Tests that a TravelForm, the form prepared from an origin, a base and a speed, gives the same
// instant as travel_instant. Each comparison builds a form with travel_form, asks it for an
// instant at some real time and, where it answers, holds that against the formula. A refusal is
// allowed unless the test demands an answer, so some tests list inputs that must be answered and
// one lists inputs that must be refused. The inputs range from the last values inside the form's
// bounds to a sweep of single microseconds and seeded random draws.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The form answers exactly what the formula does, or leaves it to the formula.
void expect_as_formula(const TimeValue &origin, const TimeValue &base, int64_t num, int64_t den,
                       const TimeValue &now, bool must_answer = false)
{
    // Both queries below share this one form, so the whole instant and the bare second are checked
    // against the same prepared state.
    const TravelForm form = travel_form(origin, base, num, den);
    TimeValue got;
    // Without must_answer a refusal passes silently, so a case that ought to be answered has to
    // set the flag or it checks nothing.
    const bool answered = travel_form_instant(form, now, &got);
    if (must_answer) {
        EXPECT_TRUE(answered) << num << "/" << den << " at " << now.sec << "." << now.usec;
    }
    int64_t sec;
    // The bare second has its own entry point and may answer or refuse on its own; when it answers
    // it must match the second of the full formula.
    const bool seconds = travel_form_seconds(form, now, &sec);
    if (seconds) {
        EXPECT_EQ(sec, travel_instant(origin, base, num, den, now).sec)
            << "seconds of " << num << "/" << den << " at " << now.sec << "." << now.usec;
    }
    if (must_answer) {
        EXPECT_TRUE(seconds);
    }
    if (answered) {
        EXPECT_EQ(got, travel_instant(origin, base, num, den, now))
            << "origin " << origin.sec << "." << origin.usec << " base " << base.sec << "."
            << base.usec << " speed " << num << "/" << den << " now " << now.sec << "." << now.usec;
    }
}

TEST(TravelForm, EqualsTheFormulaAtTheEdges)
{
    // With 999999 microseconds in the origin, {origin.sec, 0} lies 999999 microseconds before it
    // and {origin.sec + 1, 0} just one after, so the subtraction has to borrow. At speed 10 that
    // single microsecond becomes ten.
    const TimeValue origin{1767225600, 999999};
    // Microseconds count upwards from the second even below zero, so {-1, 999999} is one
    // microsecond before the epoch. The last two bases sit just inside kFormSecLimit on either
    // side.
    const TimeValue bases[] = {{1330837567, 0},        {0, 0},
                               {-1, 999999},           {-62135596800, 0},
                               {253402300799, 999999}, {kFormSecLimit - 1, 0},
                               {-kFormSecLimit + 1, 5}};
    const int64_t wholes[] = {0, 1, 2, 10, 3600, 86400, kFormFactorLimit - 1};
    const TimeValue nows[] = {origin,
                              {origin.sec, 0},
                              {origin.sec + 1, 0},
                              {origin.sec - 1, 999999},  // the real clock set back
                              {origin.sec + 86400 * 365, 123456},
                              {0, 0},
                              {kFormSecLimit - 1, 999999}};
    for (const TimeValue &base : bases) {
        for (const TimeValue &now : nows) {
            for (int64_t k : wholes) {
                // Whole speeds must be answered for each now in the list, including those before
                // the origin, where the elapsed time is negative.
                expect_as_formula(origin, base, k, 1, now, true);
            }
            // 2.5, 1/3, 0.000001, 999999.999999
            expect_as_formula(origin, base, 5, 2, now);
            // A third of one microsecond is no whole microsecond: at {origin.sec + 1, 0} the
            // result rounds down to the base itself.
            expect_as_formula(origin, base, 1, 3, now);
            expect_as_formula(origin, base, 1, 1000000, now);
            expect_as_formula(origin, base, 999999999999, 1000000, now);
        }
        // A fraction has to be answered once now is past the origin. Here 3599.000002 seconds have
        // passed, and 2.5 times that is 8997.500005.
        expect_as_formula(origin, base, 5, 2, {origin.sec + 3600, 1}, true);
    }
}

TEST(TravelForm, LeavesTheRestToTheFormula)
{
    const TimeValue origin{1767225600, 0};
    const TimeValue base{1330837567, 0};
    TimeValue got;
    // Beyond the form's bounds: the saturating ends, speeds of 2^20 and more, a bad now.
    EXPECT_FALSE(travel_form_instant(travel_form(origin, {kMax, 0}, 1, 1), origin, &got));
    EXPECT_FALSE(travel_form_instant(travel_form(origin, {kMin, 0}, 1, 1), origin, &got));
    EXPECT_FALSE(travel_form_instant(travel_form({kMin, 0}, base, 1, 1), origin, &got));
    // The limit is exclusive: kFormFactorLimit - 1 must be answered in the edge test, the limit
    // itself must not.
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, kFormFactorLimit, 1), origin, &got));
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, kMax, 1), origin, &got));
    // A negative now is refused, although negative bases are accepted.
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, 10, 1), {-1, 0}, &got));
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, 10, 1), {kFormSecLimit, 0}, &got));
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, 10, 1), {origin.sec, -1}, &got));
    // A fraction before its origin, and one whose product leaves 63 bits.
    EXPECT_FALSE(travel_form_instant(travel_form(origin, base, 5, 2), {origin.sec - 1, 0}, &got));
    // A day is 86400000000 microseconds; times kMax / 2 that is far past 63 bits, even though the
    // division by 3 follows.
    EXPECT_FALSE(
        travel_form_instant(travel_form(origin, base, kMax / 2, 3), {origin.sec + 86400, 0}, &got));
    // A form that travel_form never filled answers nothing, so its default state falls back to the
    // formula.
    EXPECT_FALSE(travel_form_instant(TravelForm{}, origin, &got));
}

TEST(TravelForm, CarriesAtEveryMicrosecond)
{
    // Every microsecond of a second, where the carry of the scaled microseconds steps.
    const TimeValue origin{1767225600, 0};
    for (const TimeValue &base : {TimeValue{1330837567, 0}, TimeValue{-1, 999999}}) {
        for (int64_t k : {int64_t{3}, int64_t{10}, int64_t{3600}, kFormFactorLimit - 1}) {
            // At k = 3 and now.usec = 123456 the elapsed 4.999999 seconds scale to 14.999997; one
            // microsecond later they scale to exactly 15, and the second must step.
            const TravelForm form = travel_form({origin.sec, 123457}, base, k, 1);
            for (int64_t usec = 0; usec < kUsecPerSec; usec++) {
                const TimeValue now{origin.sec + 5, usec};
                TimeValue got;
                // ASSERT leaves the test at the first mismatch, where EXPECT could print one for
                // each turn of this long loop.
                ASSERT_TRUE(travel_form_instant(form, now, &got));
                ASSERT_EQ(got, travel_instant({origin.sec, 123457}, base, k, 1, now))
                    << k << " at " << usec;
            }
        }
    }
}

TEST(TravelForm, EqualsTheFormulaAtRandom)
{
    // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937_64 rng(20270103);
    auto pick = [&](int64_t lo, int64_t hi) {
        return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
    };
    const int64_t dens[] = {2, 3, 7, 64, 1000, 999983, 1000000};
    for (int i = 0; i < 200000; i++) {
        const TimeValue origin{pick(-kFormSecLimit + 1, kFormSecLimit - 1), pick(0, 999999)};
        const TimeValue base{pick(-kFormSecLimit + 1, kFormSecLimit - 1), pick(0, 999999)};
        // Odd rounds take now from the whole accepted range; even rounds keep it from 10 seconds
        // before the origin to 1000000 after. The max with 0 is needed because origins may be
        // negative and a negative now is refused.
        const TimeValue now{i % 2 ? pick(0, kFormSecLimit - 1)
                                  : std::max<int64_t>(0, origin.sec + pick(-10, 1000000)),
                            pick(0, 999999)};
        if (i % 3 != 0) {
            expect_as_formula(origin, base, pick(0, kFormFactorLimit - 1), 1, now, true);
        } else {
            // i is a multiple of 3 here, and 3 shares no factor with 7, so the index still reaches
            // all seven denominators: 0, 3, 6, 2, 5, 1, 4.
            const int64_t den = dens[i % 7];
            // Speeds run from 0 to 4000000, which may pass the form's bounds, so no answer is
            // demanded.
            expect_as_formula(origin, base, pick(0, den * 4000000), den, now);
        }
    }
}

}  // namespace
