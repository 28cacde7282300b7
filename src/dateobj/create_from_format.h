// createFromFormat that fills the fields a format leaves out from the mock clock.
#pragma once

#include "src/module/globals.h"

WARPKIT_FUNCTION(warpkit_date_create_from_format);
WARPKIT_FUNCTION(warpkit_date_create_immutable_from_format);
