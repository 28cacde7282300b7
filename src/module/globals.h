// Module-wide declarations: the per-thread state block, the clock mode and the class references.
#pragma once

#include "src/functions/engine.h"
#include "src/clock/timeval.h"

enum warpkit_mode : int32_t {
    WARPKIT_MODE_REALTIME = 0,
    WARPKIT_MODE_FREEZE = 1,
    WARPKIT_MODE_TRAVEL = 2,
};

struct zend_warpkit_globals {
    zend_long func_override;      // "warpkit.func_override"
    zend_long sync_request_time;  // "warpkit.sync_request_time"
    zval orig_request_time;       // REQUEST_TIME saved by the first update; undef when none is held
    warpkit_mode mode;
    warpkit_timeval frozen_time;
    warpkit_timeval travel_origin;  // real instant the current travel started at
    warpkit_timeval travel_base;    // mocked instant at that start; kept whole rather than as an
                                    // offset from origin, which overflows near the 64-bit limits
    int64_t scaling_factor;
    bool bailout_pending;  // a host call bailed out; unwinding our frames before re-raising
    warpkit_ini_bool mock_sleep;  // "warpkit.mock_sleep"
    zval orig_request_time_float;  // REQUEST_TIME_FLOAT saved with REQUEST_TIME
    // hrtime() while it follows the mock clock: the value it showed at the anchor, and the mocked
    // instant of the anchor; on the real clock, what it adds to the host's so it never goes back.
    int64_t hrtime_base_ns;
    warpkit_timeval hrtime_anchor;
    int64_t hrtime_offset_ns;
    int64_t hrtime_held_ns;  // the value shown just before the clock is moved
};


extern zend_class_entry *ce_DateTimeZone;
extern zend_class_entry *ce_DateTimeInterface;
extern zend_class_entry *ce_DateTime;
extern zend_class_entry *ce_WarpkitDateTime;
extern zend_class_entry *ce_DateTimeImmutable;
extern zend_class_entry *ce_WarpkitDateTimeImmutable;
