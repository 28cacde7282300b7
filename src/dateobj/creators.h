// date_create, date_create_immutable and the constructors of the module's date classes.
#pragma once

#include "src/module/globals.h"

WARPKIT_FUNCTION(warpkit_date_create);
WARPKIT_FUNCTION(warpkit_date_create_immutable);
WARPKIT_METHOD(WarpkitDateTime, __construct);
WARPKIT_METHOD(WarpkitDateTimeImmutable, __construct);
WARPKIT_METHOD(WarpkitOrigDateTime, __construct);
WARPKIT_METHOD(WarpkitOrigDateTimeImmutable, __construct);
