// SPDX-License-Identifier: BSD-3-Clause
// The instant a date object, or a control's argument, shows.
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

}  // namespace warpkit
