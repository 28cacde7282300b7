// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/julian_day.h"

#include <ctime>

namespace warpkit {

static_assert(julian_day_of(1970, 1, 1) == 2440588, "the epoch's day");
static_assert(julian_day_of(2000, 3, 1) == 2451605, "a leap century's March");
static_assert(julian_day_of(1, 1, 1) == 1721426, "the first day of year 1");

bool local_julian_day(int64_t sec, int64_t *out) noexcept
{
    if (sec < 0 || sec > kLastJulianDaySecond) {
        return false;
    }
    // The host reads its date with localtime_r() too: the same zone, the same rules.
    const time_t at = static_cast<time_t>(sec);
    struct tm tm;
    if (localtime_r(&at, &tm) == nullptr) {
        return false;
    }
    *out = julian_day_of(int64_t{tm.tm_year} + 1900, int64_t{tm.tm_mon} + 1, tm.tm_mday);
    return true;
}

}  // namespace warpkit
