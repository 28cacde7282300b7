// mktime and gmmktime: the calendar fields the caller left out come from the mock clock.
#include "src/clock/mock_clock.h"
#include "src/functions/arguments.h"
#include "src/functions/host_call.h"
#include "src/functions/wrappers.h"

using warpkit::HostValue;

namespace {

constexpr uint32_t kFields = 6;
constexpr zend_long kFourCenturies = zend_long{146097} * 86400;  // the Gregorian calendar's cycle

// Fills positions first..5 with the mocked hour, minute, second, month, day and year, as the
// date function renders them; the original mktime converts the strings itself.
uint32_t fill_mktime_params(HostValue *values, std::string_view date_name, uint32_t first)
{
    static const char *const letters[kFields] = {"H", "i", "s", "n", "j", "Y"};
    warpkit_timeval now;
    get_mock_timeval(&now, nullptr);
    HostValue second = HostValue::of_long(static_cast<zend_long>(now.sec));
    for (uint32_t p = first; p < kFields; ++p) {
        HostValue letter = HostValue::of_string(letters[p]);
        warpkit::call_function_with_n_params(date_name, values[p].slot(), letter.get(),
                                             second.get());
    }
    return kFields;
}

void call_mktime(zend_execute_data *execute_data, zval *return_value, std::string_view mktime_name,
                 std::string_view date_name)
{
    const uint32_t given = ZEND_NUM_ARGS();
    warpkit::ArgumentArray args(given > kFields ? given : kFields);
    if (!args.fetch(given)) {
        zend_throw_error(nullptr, "Cannot get arguments for calling");
        return;
    }
    HostValue filled[kFields];
    uint32_t count = given;
    if (given < kFields) {
        count = fill_mktime_params(filled, date_name, given);
        for (uint32_t p = given; p < kFields; ++p) {
            ZVAL_COPY_VALUE(&args[p], filled[p].get());
        }
    }
    // The host reads a year of 0 to 100 as a two-digit one (0-69 as 2000-2069, 70-100 as
    // 1970-2000). A mocked year there goes to the host four centuries on, where the calendar
    // repeats, and the result comes back by as much.
    bool shifted = false;
    if (given < kFields) {
        HostValue &year = filled[kFields - 1];
        const zend_long y = zval_get_long(year.get());
        if (y >= 0 && y <= 100) {
            year = HostValue::of_long(y + 400);
            ZVAL_COPY_VALUE(&args[kFields - 1], year.get());
            shifted = true;
        }
    }
    if (given == 0) {
        warpkit::report(E_DEPRECATED, "You should be using the time() function instead");
    }
    warpkit::call_function_with_params(mktime_name, return_value, count, args.data());
    if (shifted && Z_TYPE_P(return_value) == IS_LONG) {
        ZVAL_LONG(return_value, Z_LVAL_P(return_value) - kFourCenturies);
    }
}

}  // namespace

WARPKIT_FUNCTION(warpkit_mktime)
{
    warpkit::guarded([&] {
        call_mktime(execute_data, return_value, ORIG_FUNC_NAME("mktime"), ORIG_FUNC_NAME("date"));
    });
}

WARPKIT_FUNCTION(warpkit_gmmktime)
{
    warpkit::guarded([&] {
        call_mktime(execute_data, return_value, ORIG_FUNC_NAME("gmmktime"),
                    ORIG_FUNC_NAME("gmdate"));
    });
}
