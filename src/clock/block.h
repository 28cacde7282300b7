// SPDX-License-Identifier: BSD-3-Clause
// Running a callable with the clock frozen or travelling, and the clock's state as it was after.
#pragma once

#include "src/engine/globals.h"

ZEND_FUNCTION(warpkit_run_frozen);
ZEND_FUNCTION(warpkit_run_travelling);
