// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/real_clock.h"

#include <sys/time.h>

#include "src/native/host_clock.h"

namespace warpkit {

TimeValue read_real_clock() noexcept
{
    struct timeval tv;
    if (real_gettimeofday(&tv) != 0) {
        // Not expected on any supported platform; the whole second is the next best answer.
        return {static_cast<int64_t>(real_time()), 0};
    }
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

}  // namespace warpkit
