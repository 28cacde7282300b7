// SPDX-License-Identifier: BSD-3-Clause
// The sleeps of a call that runs on a mocked clock with "warpkit.mock_sleep" on. Frozen, or
// travelling at factor 0, the clock moves on by the time asked, at once; travelling at a factor
// k > 0 the call sleeps the time asked divided by k, and when it returns the clock has moved on
// by all of it. Like nanosleep(): 0, or -1 with errno set (EINTR with the mocked time left in rem).
#pragma once

#include <ctime>

#include "src/native/host_clock.h"

namespace warpkit {

int sleep_on_mock_clock(MockedNow *now, const struct timespec *req,
                        struct timespec *rem) noexcept;

}  // namespace warpkit
