// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/clock_state.h"

namespace warpkit {

const char *mode_name(ClockMode mode) noexcept
{
    switch (mode) {
        case MODE_FROZEN:
            return "frozen";
        case MODE_TRAVELLING:
            return "travelling";
        // MODE_REAL ends here, as does a value outside the enum, matching the default case of
        // clock_instant().
        default:
            return "real";
    }
}

}  // namespace warpkit
