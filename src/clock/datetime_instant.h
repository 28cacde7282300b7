// The instant a date object shows.
#pragma once

#include "src/module/globals.h"

// 0 on success; -1 when the object answers getTimestamp() with something other than an integer
// or format("u") with something other than a whole number. May end the handler (HostUnwind) when
// those methods throw or bail out.
int timeval_from_datetime(warpkit_timeval *out, zval *object);
