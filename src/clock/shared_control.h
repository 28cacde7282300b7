// SPDX-License-Identifier: BSD-3-Clause
// The PHP functions that move the shared clock and read its state (docs/shared-clock.md).
#pragma once

#include "src/engine/globals.h"

ZEND_FUNCTION(warpkit_shared_freeze);
ZEND_FUNCTION(warpkit_shared_travel);
ZEND_FUNCTION(warpkit_shared_scale);
ZEND_FUNCTION(warpkit_shared_return);
ZEND_FUNCTION(warpkit_shared_state);
