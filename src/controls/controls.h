// SPDX-License-Identifier: BSD-3-Clause
// The PHP surface of the clock: every function through which a script steers or reads the mock
// clock and the shared clock (the Warpkit class's methods are aliases of these).
#pragma once

#include "src/engine/globals.h"

// The request's own clock (clock_controls.cc).
ZEND_FUNCTION(warpkit_freeze);
ZEND_FUNCTION(warpkit_travel);
ZEND_FUNCTION(warpkit_scale);
ZEND_FUNCTION(warpkit_speed);
ZEND_FUNCTION(warpkit_shift);
ZEND_FUNCTION(warpkit_tick);
ZEND_FUNCTION(warpkit_return);
ZEND_FUNCTION(warpkit_state);
ZEND_FUNCTION(warpkit_time);

// The token of the request clock the request runs on (clock_controls.cc).
ZEND_FUNCTION(warpkit_request_clock_token);

// Running a callable on a frozen or travelling clock (blocks.cc).
ZEND_FUNCTION(warpkit_run_frozen);
ZEND_FUNCTION(warpkit_run_travelling);

// The shared clock (shared_controls.cc).
ZEND_FUNCTION(warpkit_shared_freeze);
ZEND_FUNCTION(warpkit_shared_travel);
ZEND_FUNCTION(warpkit_shared_scale);
ZEND_FUNCTION(warpkit_shared_return);
ZEND_FUNCTION(warpkit_shared_state);
