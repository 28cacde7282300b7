// SPDX-License-Identifier: BSD-3-Clause
// A cache of the one travel formula (travel.h) for one travel, worked out when the clock moves so
// a read is a multiply and an add: at a whole factor k the mocked microseconds are now * k + C,
// at a fraction num / den the elapsed microseconds times num divided by den through a reciprocal.
// It answers only where every term stays far inside 64 bits, where it equals travel_instant()
// exactly; elsewhere the caller runs the formula itself. Plain C++.
#pragma once

#include <cstdint>

#include "src/native/timeval.h"

namespace warpkit {

struct TravelForm {
    enum Kind : uint32_t { NONE = 0, WHOLE = 1, FRACTION = 2 };
    Kind kind = NONE;
    uint32_t shift = 0;       // FRACTION: what the reciprocal's product is shifted by beyond 64
    int64_t factor = 0;       // WHOLE: k; FRACTION: num
    int64_t sec = 0;          // WHOLE: the seconds of C; FRACTION: the base's seconds
    int64_t usec = 0;         // WHOLE: the microseconds of C, 0 to 999999; FRACTION: the base's
    int64_t origin_us = 0;    // FRACTION: the origin in microseconds
    uint64_t reciprocal = 0;  // FRACTION: ceil(2^(64 + shift) / den)
    // WHOLE: ceil(k * 2^40 / 10^6) and ceil(usec * 2^40 / 10^6), the carry's fixed point.
    uint64_t carry_factor = 0;
    uint64_t carry_base = 0;
    // FRACTION: the whole seconds at once, floor((elapsed * num + usec * den) / (den * 10^6)):
    // the base's microseconds times den, and that divisor's reciprocal and shift.
    int64_t usec_scaled = 0;
    uint64_t second_reciprocal = 0;
    uint32_t second_shift = 0;
};

constexpr uint32_t kCarryShift = 40;

// Every instant the form takes (origin, base, now) has fewer than 2^40 seconds (34,000 years),
// every factor fewer than 2^20 (12 days a second): the whole-factor terms then stay below 2^62.
constexpr int64_t kFormSecLimit = int64_t{1} << 40;
constexpr int64_t kFormFactorLimit = int64_t{1} << 20;

// The form of a travel from `base` at the real instant `origin` at num / den times the real speed.
TravelForm travel_form(const TimeValue &origin, const TimeValue &base, int64_t num,
                       int64_t den) noexcept;

// What the travel shows when the real clock shows `now`, as travel_instant() does; false where the
// form does not answer.
__attribute__((always_inline)) inline bool
travel_form_instant(const TravelForm &form, const TimeValue &now, TimeValue *out) noexcept
{
    if (static_cast<uint64_t>(now.sec) >= static_cast<uint64_t>(kFormSecLimit) ||
        static_cast<uint64_t>(now.usec) >= static_cast<uint64_t>(kUsecPerSec)) {
        return false;
    }
    if (__builtin_expect(form.kind == TravelForm::WHOLE, 1)) {
        // now * k + C, C's microseconds kept in [0, 10^6). The carry of the microseconds,
        // (usec * k + C.usec) / 10^6, is one multiply-add in fixed point (see travel_form()).
        const uint64_t usec = static_cast<uint64_t>(now.usec);
        const uint64_t carry = (usec * form.carry_factor + form.carry_base) >> kCarryShift;
        out->sec = now.sec * form.factor + form.sec + static_cast<int64_t>(carry);
        out->usec = static_cast<int64_t>(usec * static_cast<uint64_t>(form.factor) +
                                         static_cast<uint64_t>(form.usec) - carry * kUsecPerSec);
        return true;
    }
    if (form.kind != TravelForm::FRACTION) {
        return false;
    }
    // The elapsed microseconds times num, divided by den with the reciprocal (exact below 2^63).
    const int64_t elapsed = now.sec * kUsecPerSec + now.usec - form.origin_us;
    int64_t scaled;
    if (elapsed < 0 || __builtin_mul_overflow(elapsed, form.factor, &scaled)) {
        return false;
    }
    const uint64_t quotient = static_cast<uint64_t>(
        (static_cast<unsigned __int128>(static_cast<uint64_t>(scaled)) * form.reciprocal) >> 64);
    const uint64_t usec = (quotient >> form.shift) + static_cast<uint64_t>(form.usec);
    const uint64_t carry = usec / kUsecPerSec;
    out->sec = form.sec + static_cast<int64_t>(carry);
    out->usec = static_cast<int64_t>(usec - carry * kUsecPerSec);
    return true;
}

// The whole seconds of travel_form_instant(), for a reader of whole seconds.
__attribute__((always_inline)) inline bool
travel_form_seconds(const TravelForm &form, const TimeValue &now, int64_t *out) noexcept
{
    if (__builtin_expect(form.kind != TravelForm::FRACTION, 1)) {
        TimeValue instant;
        if (!travel_form_instant(form, now, &instant)) {
            return false;
        }
        *out = instant.sec;
        return true;
    }
    if (static_cast<uint64_t>(now.sec) >= static_cast<uint64_t>(kFormSecLimit) ||
        static_cast<uint64_t>(now.usec) >= static_cast<uint64_t>(kUsecPerSec)) {
        return false;
    }
    // floor((base.usec + floor(e * num / den)) / 10^6) is floor((base.usec * den + e * num) /
    // (den * 10^6)): one division, through the reciprocal.
    const int64_t elapsed = now.sec * kUsecPerSec + now.usec - form.origin_us;
    int64_t scaled;
    if (elapsed < 0 || __builtin_mul_overflow(elapsed, form.factor, &scaled) ||
        __builtin_add_overflow(scaled, form.usec_scaled, &scaled)) {
        return false;
    }
    const uint64_t quotient = static_cast<uint64_t>(
        (static_cast<unsigned __int128>(static_cast<uint64_t>(scaled)) * form.second_reciprocal) >>
        64);
    *out = form.sec + static_cast<int64_t>(quotient >> form.second_shift);
    return true;
}

}  // namespace warpkit
