// Forward to the original, appending the mocked second when the caller left the timestamp out.
#include "src/clock/mock_clock.h"
#include "src/functions/arguments.h"
#include "src/functions/host_call.h"
#include "src/functions/wrappers.h"

namespace {

// `position` is the zero-based place of the timestamp, which is also the number of arguments
// after which it is appended.
void call_with_timestamp(zend_execute_data *execute_data, zval *return_value,
                         std::string_view name, uint32_t position)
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
WARPKIT_TIMESTAMP_WRAPPER(unixtojd, 0)
