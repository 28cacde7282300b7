#include "src/clock/control.h"

#include "src/clock/datetime_instant.h"
#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/clock/request_time.h"
#include "src/engine/host_call.h"
#include "src/engine/host_classes.h"

namespace warpkit {

namespace {

// The "timestamp" of freeze and travel: a DateTimeInterface or an integer. Both parses are
// quiet, so the only message is ours.
bool read_timestamp_argument(zend_execute_data *execute_data, TimeValue *out)
{
    zval *object;
    if (ce_DateTimeInterface &&
        zend_parse_parameters_ex(ZEND_PARSE_PARAMS_QUIET, ZEND_NUM_ARGS(), "O", &object,
                                 ce_DateTimeInterface) == SUCCESS) {
        if (instant_of_datetime(object, out)) {
            return true;
        }
    } else {
        zend_long sec;
        if (zend_parse_parameters_ex(ZEND_PARSE_PARAMS_QUIET, ZEND_NUM_ARGS(), "l", &sec) ==
            SUCCESS) {
            *out = {static_cast<int64_t>(sec), 0};
            return true;
        }
    }
    report(E_WARNING,
                    "This function accepts either (DateTimeInterface) OR (int) as arguments.");
    return false;
}

void sync_request_time(const TimeValue &instant) noexcept
{
    if (WARPKIT_G(sync_request_time)) {
        update_request_time(instant);
    }
}

// Freeze and travel: read the instant, let `set_clock` put the clock there, keep REQUEST_TIME in
// step. A refused argument changes nothing.
template <typename SetClock>
void move_clock_to_argument(zend_execute_data *execute_data, zval *return_value, SetClock set_clock)
{
    guarded([&] {
        TimeValue instant;
        if (!read_timestamp_argument(execute_data, &instant)) {
            RETVAL_FALSE;
            return;
        }
        hrtime_clock_will_move();
        set_clock(instant);
        hrtime_clock_moved();
        sync_request_time(instant);
        RETVAL_TRUE;
    });
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_freeze)
{
    move_clock_to_argument(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_FROZEN);
        WARPKIT_G(frozen_time) = instant;
    });
}

WARPKIT_FUNCTION(warpkit_travel)
{
    move_clock_to_argument(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_TRAVEL);
        WARPKIT_G(travel_origin) = read_real_clock();
        WARPKIT_G(travel_base) = instant;
    });
}

WARPKIT_FUNCTION(warpkit_scale)
{
    zend_long factor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &factor) == FAILURE || factor < 0) {
        RETURN_FALSE;
    }
    const TimeValue now = read_real_clock();
    const TimeValue mocked = mock_instant(now);  // in the mode in force before this call
    hrtime_clock_will_move();
    set_clock_mode(MODE_TRAVEL);
    WARPKIT_G(travel_origin) = now;
    WARPKIT_G(travel_base) = mocked;
    WARPKIT_G(scaling_factor) = static_cast<int64_t>(factor);
    hrtime_clock_moved();
    sync_request_time(mocked);
    RETURN_TRUE;
}

WARPKIT_FUNCTION(warpkit_return)
{
    (void)execute_data;
    hrtime_clock_will_move();
    set_clock_mode(MODE_REAL);
    hrtime_clock_moved();
    if (WARPKIT_G(sync_request_time)) {
        restore_request_time();
        // A follower's request goes back to what it started with: the shared instant.
        if (WARPKIT_G(request_start_shared)) {
            update_request_time(WARPKIT_G(request_start_instant));
        }
    }
    RETURN_TRUE;
}
