// SPDX-License-Identifier: BSD-3-Clause
// Keeps $_SERVER['REQUEST_TIME'] and ['REQUEST_TIME_FLOAT'] in step with the mock clock.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

// Makes REQUEST_TIME show the instant's second and REQUEST_TIME_FLOAT the instant, saving the
// values they had first.
void update_request_time(const TimeValue &instant) noexcept;
// Puts the saved values back, when there are some and $_SERVER is an array to put them in.
void restore_request_time() noexcept;
// Drops saved values that could not be put back: they must not outlive their request.
void discard_saved_request_time() noexcept;

}  // namespace warpkit
