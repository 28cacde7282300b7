// The per-thread state block and the module-wide class references.
#include "src/module/globals.h"

WARPKIT_STATE_DEFINE();

zend_class_entry *ce_DateTimeZone = nullptr;
zend_class_entry *ce_DateTimeInterface = nullptr;
zend_class_entry *ce_DateTime = nullptr;
zend_class_entry *ce_WarpkitDateTime = nullptr;
zend_class_entry *ce_DateTimeImmutable = nullptr;
zend_class_entry *ce_WarpkitDateTimeImmutable = nullptr;

// Builds a thread's state block when the host creates the thread's storage.
void warpkit_globals_ctor(void *block) noexcept
{
    auto *g = static_cast<zend_warpkit_globals *>(block);
    g->func_override = 1;
    g->sync_request_time = 1;
    ZVAL_UNDEF(&g->orig_request_time);
    g->mode = WARPKIT_MODE_REALTIME;
    g->frozen_time = {0, 0};
    g->travel_origin = {0, 0};
    g->travel_base = {0, 0};
    g->scaling_factor = 1;
    g->bailout_pending = false;
    g->mock_sleep = 0;
    ZVAL_UNDEF(&g->orig_request_time_float);
    g->hrtime_base_ns = 0;
    g->hrtime_anchor = {0, 0};
    g->hrtime_offset_ns = 0;
    g->hrtime_held_ns = 0;
}
