// SPDX-License-Identifier: BSD-3-Clause
// The waits for I/O of stream_select() and socket_select() while "warpkit.mock_select" is on and
// the clock is mocked. They follow the clock the request answers from (answering_clock(): its
// own, a block's, the shared clock). Frozen (or travelling at speed 0), a wait lasts a real slice
// at most (kFrozenSliceUs); travelling at a speed k > 0, the time asked divided by k. Whatever
// became ready in that time is the host's answer; when nothing did, the wait ends as a timeout
// and the clock has moved on by all the time asked.
#pragma once

#include "src/native/waits.h"

namespace warpkit {

constexpr int64_t kFrozenSliceUs = 1000;

extern const WaitPolicy mock_clock_waits;

}  // namespace warpkit
