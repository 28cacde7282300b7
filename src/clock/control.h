// SPDX-License-Identifier: BSD-3-Clause
// The PHP functions through which a script steers the mock clock.
#pragma once

#include "src/engine/globals.h"

ZEND_FUNCTION(warpkit_freeze);
ZEND_FUNCTION(warpkit_travel);
ZEND_FUNCTION(warpkit_scale);
ZEND_FUNCTION(warpkit_return);
