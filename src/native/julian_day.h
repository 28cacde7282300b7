// SPDX-License-Identifier: BSD-3-Clause
// The Julian day number of a date, as the calendar extension's unixtojd() answers it. Plain C++.
#pragma once

#include <cstdint>

#include "src/native/utc_date.h"

namespace warpkit {

// The Julian day number of a date of the proleptic Gregorian calendar, from year 1 on (what the
// calendar extension's GregorianToSdn() gives those dates): 1970-01-01 is day 2440588.
constexpr int64_t julian_day_of(int64_t year, int64_t month, int64_t day) noexcept
{
    return epoch_day_of(year, month, day) + 2440588;
}

// The last second unixtojd() is answered for here: 9999-12-31 23:59:59 UTC.
constexpr int64_t kLastJulianDaySecond = 253402300799;

// unixtojd() of the C library's local date at `sec` (what the host answers for "now" at that
// second), for 0 <= sec <= kLastJulianDaySecond; false outside, or where the C library has no
// local date for it.
bool local_julian_day(int64_t sec, int64_t *out) noexcept;

}  // namespace warpkit
