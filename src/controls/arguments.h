// SPDX-License-Identifier: BSD-3-Clause
// How the controls read their arguments: the instant of a date object or of a control's argument,
// and a speed.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// False when the object answers getTimestamp() with something other than an integer
// or format("u") with something other than a whole number. May end the handler (HostUnwind) when
// those methods throw or bail out.
bool instant_of_datetime(zval *object, TimeValue *out);

// The instant the clock controls take (freeze, travel, the blocks, the shared clock's): a
// DateTimeInterface's, or what the engine makes of the argument (number `arg_num`) for an int
// parameter in the caller's mode, its notices and deprecations included. False, with no message of
// its own, for anything the engine would refuse; may end the handler as instant_of_datetime() does.
bool instant_of_argument(zval *arg, uint32_t arg_num, TimeValue *out);

// The warning every control gives for an instant it refuses.
constexpr const char *kInstantRefused =
    "This function accepts either (DateTimeInterface) OR (int) as arguments.";

// The "timestamp" of freeze and travel, decided as the engine decides an internal function's
// argument: exactly one, counted by the engine's own check, then as instant_of_argument(). False,
// with an exception or the warning, when refused.
bool read_timestamp_argument(zend_execute_data *execute_data, TimeValue *out);

// Seconds as an int or a float, to the microsecond; false for another type, and for a float that
// is not finite or counts kMaxSpanSec or more, beyond what microseconds can count.
constexpr double kMaxSpanSec = 9e12;
bool seconds_of_argument(const zval *value, TimeValue *out) noexcept;

// A float, or a numeric string, whose value is a finite number with a fractional part.
bool has_fraction(const zval *arg) noexcept;

// A speed of zero or more as int or float, as a fraction; false, with nothing reported, for
// anything else.
bool speed_of_argument(zval *value, Speed *out) noexcept;

// Where none of the host's clock reads could be redirected, the mock clock would show only in
// the few answers the module gives itself: the controls that mock it refuse rather than pretend
// (true, with a warning).
bool mock_clock_unavailable();

}  // namespace warpkit
