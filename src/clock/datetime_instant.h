// SPDX-License-Identifier: BSD-3-Clause
// The instant a date object shows.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// False when the object answers getTimestamp() with something other than an integer
// or format("u") with something other than a whole number. May end the handler (HostUnwind) when
// those methods throw or bail out.
bool instant_of_datetime(zval *object, TimeValue *out);

}  // namespace warpkit
