// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/travel_form.h"

namespace warpkit {

namespace {

bool within(int64_t v, int64_t limit) noexcept
{
    return v > -limit && v < limit;
}

bool valid_usec(int64_t usec) noexcept
{
    return usec >= 0 && usec < kUsecPerSec;
}

// n * ceil(2^(63 + s) / d) >> (63 + s), s = ceil(log2(d)), is n / d rounded down for every n below
// 2^63: the reciprocal's excess adds less than 1 / d. The product's high half is shifted by s - 1.
bool reciprocal_of(int64_t d, uint64_t *reciprocal, uint32_t *shift) noexcept
{
    uint32_t s = 1;
    while (s < 62 && (int64_t{1} << s) < d) {
        s++;
    }
    if (d < 2 || (int64_t{1} << s) < d) {
        return false;
    }
    const unsigned __int128 power = static_cast<unsigned __int128>(1) << (63 + s);
    *reciprocal = static_cast<uint64_t>((power + static_cast<unsigned __int128>(d) - 1) /
                                        static_cast<unsigned __int128>(d));
    *shift = s - 1;
    return true;
}

}  // namespace

TravelForm travel_form(const TimeValue &origin, const TimeValue &base, int64_t num,
                       int64_t den) noexcept
{
    TravelForm form;
    if (!within(origin.sec, kFormSecLimit) || !within(base.sec, kFormSecLimit) ||
        !valid_usec(origin.usec) || !valid_usec(base.usec) || num < 0) {
        return form;
    }
    if (den <= 1) {
        if (num >= kFormFactorLimit) {
            return form;
        }
        // base + (now - origin) * k = now * k + (base - origin * k), C split at a whole second
        // rounded down so its microseconds are never negative.
        int64_t usec = base.usec - origin.usec * num;
        int64_t carry = usec / kUsecPerSec;
        usec %= kUsecPerSec;
        if (usec < 0) {
            carry -= 1;
            usec += kUsecPerSec;
        }
        form.kind = TravelForm::WHOLE;
        form.factor = num;
        form.sec = base.sec - origin.sec * num + carry;
        form.usec = usec;
        // For usec below 10^6, x = (usec * k + C.usec) / 10^6 is a whole number of millionths, so
        // its fraction is at most 1 - 10^-6; the constants rounded up add less than
        // (usec + 1) / 2^40 < 10^-6 to it: the floor is unchanged. Below 2^64 for k below 2^20.
        constexpr unsigned __int128 one = static_cast<unsigned __int128>(1) << kCarryShift;
        form.carry_factor = static_cast<uint64_t>(
            (one * static_cast<uint64_t>(num) + kUsecPerSec - 1) / kUsecPerSec);
        form.carry_base = static_cast<uint64_t>(
            (one * static_cast<uint64_t>(usec) + kUsecPerSec - 1) / kUsecPerSec);
        return form;
    }
    uint32_t shift;
    uint64_t reciprocal;
    if (!reciprocal_of(den, &reciprocal, &shift)) {
        return form;
    }
    uint32_t second_shift;
    uint64_t second_reciprocal;
    int64_t divisor, usec_scaled;
    if (__builtin_mul_overflow(den, kUsecPerSec, &divisor) ||
        __builtin_mul_overflow(base.usec, den, &usec_scaled) ||
        !reciprocal_of(divisor, &second_reciprocal, &second_shift)) {
        return form;
    }
    form.kind = TravelForm::FRACTION;
    form.shift = shift;
    form.factor = num;
    form.sec = base.sec;
    form.usec = base.usec;
    form.origin_us = origin.sec * kUsecPerSec + origin.usec;
    form.reciprocal = reciprocal;
    form.usec_scaled = usec_scaled;
    form.second_reciprocal = second_reciprocal;
    form.second_shift = second_shift;
    return form;
}

}  // namespace warpkit
