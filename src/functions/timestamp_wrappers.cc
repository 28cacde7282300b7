// Forward to the original, appending the mocked second when the caller left the timestamp out.
#include "src/clock/mock_clock.h"
#include "src/functions/arguments.h"
#include "src/functions/host_call.h"
#include "src/functions/wrappers.h"

namespace {

// `position` is the zero-based place of the timestamp, which is also the number of arguments
// after which it is appended.
// unixtojd() reads a timestamp of 0 as "now" and then takes the real clock. While the clock is
// mocked, 0 means the mocked now, and the epoch itself is passed as its next second: the same
// calendar day, without the real clock.
void mock_unixtojd_now(zval *timestamp) noexcept
{
    if (WARPKIT_G(mode) == WARPKIT_MODE_REALTIME) {
        return;
    }
    const bool zero = (Z_TYPE_P(timestamp) == IS_LONG && Z_LVAL_P(timestamp) == 0) ||
                      Z_TYPE_P(timestamp) == IS_NULL || Z_TYPE_P(timestamp) == IS_FALSE ||
                      (Z_TYPE_P(timestamp) == IS_DOUBLE && Z_DVAL_P(timestamp) == 0.0);
    if (!zero) {
        return;
    }
    warpkit_timeval now;
    get_mock_timeval(&now, nullptr);
    ZVAL_LONG(timestamp, now.sec == 0 ? 1 : static_cast<zend_long>(now.sec));
}

void call_with_timestamp(zend_execute_data *execute_data, zval *return_value,
                         std::string_view name, uint32_t position, bool zero_means_now = false)
{
    const uint32_t given = ZEND_NUM_ARGS();
    warpkit::ArgumentArray args(given > position ? given : position + 1);
    if (!args.fetch(given)) {
        return;
    }
    uint32_t count = given;
    if (given == position) {
        warpkit_timeval now;
        get_mock_timeval(&now, nullptr);
        ZVAL_LONG(&args[given], static_cast<zend_long>(now.sec));
        count = given + 1;
    }
    if (zero_means_now && count == position + 1) {
        mock_unixtojd_now(&args[position]);
    }
    warpkit::call_function_with_params(name, return_value, count, args.data());
}

}  // namespace

#define WARPKIT_TIMESTAMP_WRAPPER(fn, position)                                                 \
    WARPKIT_FUNCTION(warpkit_##fn)                                                              \
    {                                                                                           \
        warpkit::guarded(                                                                       \
            [&] { call_with_timestamp(execute_data, return_value, ORIG_FUNC_NAME(#fn), position); }); \
    }

WARPKIT_TIMESTAMP_WRAPPER(date, 1)
WARPKIT_TIMESTAMP_WRAPPER(gmdate, 1)
WARPKIT_TIMESTAMP_WRAPPER(idate, 1)
WARPKIT_TIMESTAMP_WRAPPER(getdate, 0)
WARPKIT_TIMESTAMP_WRAPPER(localtime, 0)
WARPKIT_TIMESTAMP_WRAPPER(strtotime, 1)
WARPKIT_TIMESTAMP_WRAPPER(strftime, 1)
WARPKIT_TIMESTAMP_WRAPPER(gmstrftime, 1)

WARPKIT_FUNCTION(warpkit_unixtojd)
{
    warpkit::guarded([&] {
        call_with_timestamp(execute_data, return_value, ORIG_FUNC_NAME("unixtojd"), 0, true);
    });
}
