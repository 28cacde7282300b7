// SPDX-License-Identifier: BSD-3-Clause
// The instant an amount of time after another, as the host reckons it.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// The instant `by` (seconds as int or float, an interval text, or a DateInterval) after `from`,
// reckoned in the default time zone as DateTimeImmutable::add() and modify() reckon. False when
// `by` is none of those or the host cannot reckon it; nothing is reported. May end the handler
// (HostUnwind) on a bailout.
bool instant_shifted_by(zval *by, const TimeValue &from, TimeValue *out);

}  // namespace warpkit
