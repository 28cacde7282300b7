// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/utc_date.h"

namespace warpkit {

// Converts Unix seconds to UTC calendar fields and back. Both directions count years from March,
// so a leap day comes last in its year and one linear formula gives the month starts. The asserts
// check the day count at compile time, while the reverse conversion validates its fields before
// using it.
static_assert(epoch_day_of(1970, 1, 1) == 0, "the epoch");
static_assert(epoch_day_of(2000, 3, 1) == 11017, "a leap century's March");
static_assert(epoch_day_of(1969, 12, 31) == -1, "the day before the epoch");
static_assert(epoch_day_of(1, 1, 1) == -719162, "the first day of year 1");

namespace {

constexpr int64_t kSecPerDay = 86400;

constexpr bool is_leap(int64_t year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int64_t days_in_month(int64_t year, int64_t month) noexcept
{
    constexpr int8_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

}  // namespace

UtcFields utc_fields_at(int64_t sec) noexcept
{
    int64_t days = sec / kSecPerDay;
    int64_t of_day = sec % kSecPerDay;
    // Division truncates toward zero, so second -1 gives day 0 and remainder -1, corrected here to
    // day -1 and 86399.
    if (of_day < 0) {
        of_day += kSecPerDay;
        days--;
    }
    // The civil date of a day count, counted in 400-year eras from 0000-03-01.
    const int64_t z = days + 719468;
    // The offset makes the division round down: z = -1 gives era -1 and of_era 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t of_era = z - era * 146097;  // [0, 146096]
    // Leap days are removed before dividing: day 1460, a February 29, becomes 1459 and stays in
    // year 3.
    const int64_t year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
    const int64_t day_of_year = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Five months from March span 153 days: day_of_year 31 gives mp 1, April, and day 1 below.
    const int64_t mp = (5 * day_of_year + 2) / 153;  // March is 0
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    UtcFields out;
    out.field[UTC_HOUR] = of_day / 3600;
    out.field[UTC_MINUTE] = of_day / 60 % 60;
    out.field[UTC_SECOND] = of_day % 60;
    out.field[UTC_MONTH] = month;
    out.field[UTC_DAY] = day_of_year - (153 * mp + 2) / 5 + 1;
    // January and February close the March-based year, so their calendar year is one higher.
    out.field[UTC_YEAR] = year_of_era + era * 400 + (month <= 2);
    return out;
}

bool utc_second_of(const UtcFields &fields, int64_t *out) noexcept
{
    const int64_t *f = fields.field;
    const int64_t year = f[UTC_YEAR];
    const int64_t month = f[UTC_MONTH];
    // One unsigned compare for both ends of each range.
    const auto past = [](int64_t value, int64_t first, int64_t count) {
        return static_cast<uint64_t>(value) - static_cast<uint64_t>(first) >=
               static_cast<uint64_t>(count);
    };
    // The month is tested before days_in_month() uses it as an array index.
    if (past(f[UTC_HOUR], 0, 24) || past(f[UTC_MINUTE], 0, 60) || past(f[UTC_SECOND], 0, 60) ||
        past(month, 1, 12) || past(year, 1, 9999) ||
        past(f[UTC_DAY], 1, days_in_month(year, month))) {
        return false;
    }
    *out = epoch_day_of(year, month, f[UTC_DAY]) * kSecPerDay + f[UTC_HOUR] * 3600 +
           f[UTC_MINUTE] * 60 + f[UTC_SECOND];
    return true;
}

}  // namespace warpkit
