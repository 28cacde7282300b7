// SPDX-License-Identifier: BSD-3-Clause
// A fractional speed, and the tick that moves a frozen clock on after every answer.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// After a reader answered from the mock clock: a frozen clock with a tick moves on by it.
inline void tick_after_answer() noexcept
{
    if (UNEXPECTED(WARPKIT_G(tick_usec) != 0) && WARPKIT_G(mode) == MODE_FROZEN) {
        WARPKIT_G(frozen_time) = timeval_add(WARPKIT_G(frozen_time), {0, WARPKIT_G(tick_usec)});
    }
}

}  // namespace warpkit

ZEND_FUNCTION(warpkit_speed);
ZEND_FUNCTION(warpkit_tick);
