// The mock clock: what instant PHP code sees now.
#pragma once

#include "src/module/globals.h"

warpkit_timeval read_real_clock() noexcept;

// The mocked instant; `now` is the real instant to compute from, or null to read the real clock.
int get_mock_timeval(warpkit_timeval *out, const warpkit_timeval *now) noexcept;

WARPKIT_FUNCTION(warpkit_time);
