// SPDX-License-Identifier: BSD-3-Clause
// The real clock, as the host reads it.
#pragma once

#include "src/native/timeval.h"

namespace warpkit {

// The clock the host reads, so a preloaded one (libfaketime) is the real time here too.
TimeValue read_real_clock() noexcept;

}  // namespace warpkit
