// The operations through which a script steers the mock clock.
#pragma once

#include "src/module/globals.h"

WARPKIT_FUNCTION(warpkit_freeze);
WARPKIT_FUNCTION(warpkit_travel);
WARPKIT_FUNCTION(warpkit_scale);
WARPKIT_FUNCTION(warpkit_return);
