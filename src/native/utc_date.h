// SPDX-License-Identifier: BSD-3-Clause
// The proleptic Gregorian calendar's arithmetic (gmmktime()'s, unixtojd()'s days): the UTC date and
// time of day of a Unix second, and the second a date and time of day name. Plain C++.
#pragma once

#include <cstdint>

namespace warpkit {

// gmmktime()'s fields, in the order of its arguments.
enum UtcField { UTC_HOUR, UTC_MINUTE, UTC_SECOND, UTC_MONTH, UTC_DAY, UTC_YEAR, UTC_FIELDS };

struct UtcFields {
    int64_t field[UTC_FIELDS];
};

// Days from 1970-01-01 to a date (any year, the count going back before 1970).
constexpr int64_t epoch_day_of(int64_t year, int64_t month, int64_t day) noexcept
{
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t of_era = y - era * 400;  // [0, 399]
    const int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    return era * 146097 + of_era * 365 + of_era / 4 - of_era / 100 + day_of_year - 719468;
}

// The UTC fields of second `sec`.
UtcFields utc_fields_at(int64_t sec) noexcept;

// A year argument as mktime() and gmmktime() read it: 0-69 are 2000-2069, 70-100 are 1970-2000.
constexpr int64_t mktime_year(int64_t year) noexcept
{
    return year >= 0 && year < 70 ? year + 2000 : year >= 70 && year <= 100 ? year + 1900 : year;
}

// The second `fields` name in UTC where each is within its range (hours 0-23, minutes and seconds
// 0-59, months 1-12, the days of that month, years 1-9999); false otherwise: a field past its
// range is carried into the next as the host's date library does, which is left to it.
bool utc_second_of(const UtcFields &fields, int64_t *out) noexcept;

}  // namespace warpkit
