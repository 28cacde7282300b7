// SPDX-License-Identifier: BSD-3-Clause
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <random>

#include "src/native/utc_date.h"

using namespace warpkit;

namespace {

// Tests the conversion between seconds since the epoch and UTC calendar fields. utc_fields_at is
// held against the C library's gmtime_r, then its results go back through utc_second_of, which
// must return the second they came from. A table of cases fixes which fields utc_second_of must
// refuse, and another the years that mktime_year expands. This helper fills a UtcFields in its
// fixed order of hour, minute, second, month, day and year.
UtcFields fields(int64_t h, int64_t i, int64_t s, int64_t m, int64_t d, int64_t y)
{
    return UtcFields{{h, i, s, m, d, y}};
}

// The C library's own UTC breakdown of a second.
UtcFields libc_fields(int64_t sec)
{
    // The far seconds in these tests need a 64-bit time_t; a narrower one would change the value
    // before the library saw it.
    const time_t at = static_cast<time_t>(sec);
    struct tm tm;
    // gmtime_r returns null when the year doesn't fit in tm_year, and tm would then hold nothing
    // to compare.
    EXPECT_NE(gmtime_r(&at, &tm), nullptr) << sec;
    // tm counts months from 0 and years from 1900. tm_year is widened before the addition because
    // the last listed second gives the largest int there, and adding 1900 to it as an int would
    // overflow.
    return fields(tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_mon + 1, tm.tm_mday,
                  int64_t{tm.tm_year} + 1900);
}

void expect_fields(const UtcFields &got, const UtcFields &want, int64_t sec)
{
    // Compared one by one so that a failure names the index of the field that differs.
    for (int f = 0; f < UTC_FIELDS; f++) {
        EXPECT_EQ(got.field[f], want.field[f]) << "field " << f << " of second " << sec;
    }
}

}  // namespace

TEST(UtcDate, FieldsAsTheCLibraryBreaksThemDown)
{
    // Around the epoch, leap days, century years, and far on either side of it.
    // clang-format off
    const int64_t seconds[] = {
        0, -1, 86399, 86400, -86400, -86401,        // the epoch
        951782399, 951782400, 951868800,            // 2000-02-28 to 03-01
        4107542399, 4107542400,                     // 2100, a century with no leap day
        2147483647, 2147483648, -2147483648,        // 32 bits
        -62135596800, -62135596801, -62167219200,   // year 1, year 0
        253402300799, 253402300800, -12219292800,   // 9999 to 10000, 1582
        67767976233532799,                          // year 2147485547
    };
    // clang-format on
    for (const int64_t sec : seconds) {
        expect_fields(utc_fields_at(sec), libc_fields(sec), sec);
    }
    std::mt19937_64 random(20270103);
    // 146097 days make up 400 Gregorian years, so the draws span 160000 years on either side of
    // the epoch. LL keeps the product out of int, which it would overflow.
    std::uniform_int_distribution<int64_t> any(-400LL * 146097 * 86400, 400LL * 146097 * 86400);
    for (int n = 0; n < 200000; n++) {
        const int64_t sec = any(random);
        expect_fields(utc_fields_at(sec), libc_fields(sec), sec);
    }
}

TEST(UtcDate, SecondOfFieldsInRangeRoundTrips)
{
    // Every day of years 1 to 9999 at a second that moves through the day.
    const int64_t first = -62135596800;  // 0001-01-01 00:00:00
    const int64_t last = 253402300799;   // 9999-12-31 23:59:59
    int64_t second = 0;
    // A day and seven seconds per step: the time of day moves on by seven seconds each time, so
    // hours, minutes and seconds vary along with the date.
    for (int64_t sec = first; sec <= last; sec += 86400 + 7) {
        ASSERT_TRUE(utc_second_of(utc_fields_at(sec), &second)) << sec;
        ASSERT_EQ(second, sec);
    }
    // The loop's step need not land on the last second, so that end is checked by itself.
    ASSERT_TRUE(utc_second_of(utc_fields_at(last), &second));
    EXPECT_EQ(second, last);
    ASSERT_TRUE(utc_second_of(utc_fields_at(first), &second));
    EXPECT_EQ(second, first);
}

TEST(UtcDate, FieldsPastTheirRangeAreLeftToTheHost)
{
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // second counts only where answered is true; the refused rows carry 0 to fill the place.
    struct Case {
        UtcFields fields;
        bool answered;
        int64_t second;
    };
    // Fields out of range are refused, not carried over: hour 24 doesn't become the next day, nor
    // April 31 the first of May. The years accepted run from 1 to 9999, with 0 and 10000 refused
    // just outside.
    const Case cases[] = {
        {fields(12, 0, 0, 3, 4, 2012), true, 1330862400},
        {fields(23, 59, 59, 12, 31, 9999), true, 253402300799},
        {fields(0, 0, 0, 1, 1, 1), true, -62135596800},
        {fields(0, 0, 0, 2, 29, 2000), true, 951782400},
        {fields(0, 0, 0, 2, 29, 2024), true, 1709164800},
        {fields(0, 0, 0, 2, 29, 1900), false, 0},  // a century, no leap day
        {fields(0, 0, 0, 2, 29, 2023), false, 0},
        {fields(0, 0, 0, 4, 31, 2023), false, 0},
        {fields(0, 0, 0, 1, 0, 2023), false, 0},
        {fields(0, 0, 0, 0, 1, 2023), false, 0},
        {fields(0, 0, 0, 13, 1, 2023), false, 0},
        {fields(24, 0, 0, 1, 1, 2023), false, 0},
        {fields(-1, 0, 0, 1, 1, 2023), false, 0},
        {fields(0, 60, 0, 1, 1, 2023), false, 0},
        {fields(0, 0, 60, 1, 1, 2023), false, 0},
        {fields(0, 0, -1, 1, 1, 2023), false, 0},
        {fields(0, 0, 0, 1, 1, 0), false, 0},
        {fields(0, 0, 0, 1, 1, 10000), false, 0},
        {fields(kMin, kMin, kMin, kMin, kMin, kMin), false, 0},
        {fields(kMax, kMax, kMax, kMax, kMax, kMax), false, 0},
        {fields(0, 0, 0, 1, kMax, 2023), false, 0},
    };
    for (const Case &c : cases) {
        int64_t second = 0;
        const bool answered = utc_second_of(c.fields, &second);
        EXPECT_EQ(answered, c.answered) << "fields of " << c.second;
        // A wrong verdict has already been reported above, and after a refusal second has no
        // meaning to compare.
        if (c.answered && answered) {
            EXPECT_EQ(second, c.second);
        }
    }
}

TEST(UtcDate, TwoDigitYears)
{
    // 0 to 69 count from 2000 and 70 to 100 from 1900, so 100 gives 2000. From 101 upwards, and
    // below 0, a year stands as it is.
    const int64_t cases[][2] = {{0, 2000},  {69, 2069}, {70, 1970},   {99, 1999},   {100, 2000},
                                {101, 101}, {-1, -1},   {1969, 1969}, {2012, 2012}, {9999, 9999}};
    for (const auto &c : cases) {
        EXPECT_EQ(mktime_year(c[0]), c[1]) << c[0];
    }
}
