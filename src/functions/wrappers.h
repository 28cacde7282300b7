// Replacements of the host's time functions that take an optional timestamp or calendar fields.
#pragma once

#include "src/module/globals.h"

WARPKIT_FUNCTION(warpkit_date);
WARPKIT_FUNCTION(warpkit_gmdate);
WARPKIT_FUNCTION(warpkit_idate);
WARPKIT_FUNCTION(warpkit_getdate);
WARPKIT_FUNCTION(warpkit_localtime);
WARPKIT_FUNCTION(warpkit_strtotime);
WARPKIT_FUNCTION(warpkit_strftime);
WARPKIT_FUNCTION(warpkit_gmstrftime);
WARPKIT_FUNCTION(warpkit_unixtojd);
WARPKIT_FUNCTION(warpkit_mktime);
WARPKIT_FUNCTION(warpkit_gmmktime);
WARPKIT_FUNCTION(warpkit_microtime);
WARPKIT_FUNCTION(warpkit_gettimeofday);
