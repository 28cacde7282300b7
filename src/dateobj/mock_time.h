// Turns a time text and optional timezone into an absolute text for the same reading under the
// mock clock, so that the host's own creators and constructors can build from it.
#pragma once

#include "src/module/globals.h"

// 0 on success: out_time holds "Y-m-d H:i:s.uuuuuu" in the zone of out_timezone, the zone to build
// with. -1 when the clock is real or the host rejects the text: out_time false, out_timezone null.
// Either way the caller releases both. time and timezone may be null.
int get_formatted_mock_time(zval *time, zval *timezone, zval *out_time, zval *out_timezone);

// The microseconds the time text fixes, or -1 when the host takes them from the clock.
zend_long get_fixed_usec(zval *time);
