// SPDX-License-Identifier: BSD-3-Clause
// The Julian day number of a date, as the calendar extension's unixtojd() answers it. Plain C++.
#pragma once

#include <cstdint>

namespace warpkit {

// The Julian day number of a date of the proleptic Gregorian calendar, from year 1 on (what the
// calendar extension's GregorianToSdn() gives those dates): days since 1 March of year 0, moved
// to day 0 of the count.
constexpr int64_t julian_day_of(int64_t year, int64_t month, int64_t day) noexcept
{
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t m = month <= 2 ? month + 9 : month - 3;  // March is 0
    const int64_t era = y / 400;
    const int64_t of_era = y - era * 400;
    const int64_t day_of_year = (153 * m + 2) / 5 + day - 1;
    return era * 146097 + of_era * 365 + of_era / 4 - of_era / 100 + day_of_year + 1721120;
}

// The last second unixtojd() is answered for here: 9999-12-31 23:59:59 UTC.
constexpr int64_t kLastJulianDaySecond = 253402300799;

// unixtojd() of the C library's local date at `sec` (what the host answers for "now" at that
// second), for 0 <= sec <= kLastJulianDaySecond; false outside, or where the C library has no
// local date for it.
bool local_julian_day(int64_t sec, int64_t *out) noexcept;

}  // namespace warpkit
