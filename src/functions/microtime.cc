// microtime and gettimeofday, built from the mock clock rather than forwarded.
#include "src/clock/mock_clock.h"
#include "src/functions/host_call.h"
#include "src/functions/wrappers.h"

using warpkit::HostValue;

namespace {

enum class Shape { microtime, gettimeofday };

// date(format, sec) of the original, as an integer.
zend_long date_as_long(const char *format, int64_t sec)
{
    // The second is passed explicitly, so the host's date formats the mocked moment and does not
    // read its own clock.
    HostValue letter = HostValue::of_string(format);
    HostValue second = HostValue::of_long(static_cast<zend_long>(sec));
    HostValue result;
    warpkit::call_function_with_n_params(ORIG_FUNC_NAME("date"), result.slot(), letter.get(),
                                         second.get());
    convert_to_long(result.get());
    return Z_LVAL_P(result.get());
}

// Both functions take the same optional flag, and the float answer is the same for either shape;
// shape matters only when the flag is off.
void microtime_common(zend_execute_data *execute_data, zval *return_value, Shape shape)
{
    zend_bool as_float = 0;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "|b", &as_float) == FAILURE) {
        RETURN_FALSE;
    }
    warpkit_timeval t;
    get_mock_timeval(&t, nullptr);
    // For sec 10 and usec 500000 this gives 10.5.
    if (as_float) {
        RETURN_DOUBLE(static_cast<double>(t.usec) / 1000000.0 + static_cast<double>(t.sec));
    }
    if (shape == Shape::gettimeofday) {
        // Both lookups can throw HostUnwind, so they run before the result array is created.
        const zend_long offset = date_as_long("Z", t.sec);
        const zend_long dst = date_as_long("I", t.sec);
        array_init(return_value);
        add_assoc_long(return_value, "sec", static_cast<zend_long>(t.sec));
        add_assoc_long(return_value, "usec", static_cast<zend_long>(t.usec));
        // The offset is in seconds east of UTC, while this field counts minutes west: 3600 becomes
        // -60.
        add_assoc_long(return_value, "minuteswest", offset / -60);
        add_assoc_long(return_value, "dsttime", dst);
        return;
    }
    // The fraction comes first, then the whole seconds: usec 250000 and sec 10 give "0.25000000
    // 10".
    char text[100];
    ap_php_snprintf(text, sizeof text, "%.8F %ld", static_cast<double>(t.usec) / 1000000.0,
                    static_cast<long>(t.sec));
    RETURN_STRING(text);
}

}  // namespace

WARPKIT_FUNCTION(warpkit_microtime)
{
    warpkit::guarded([&] { microtime_common(execute_data, return_value, Shape::microtime); });
}

WARPKIT_FUNCTION(warpkit_gettimeofday)
{
    warpkit::guarded([&] { microtime_common(execute_data, return_value, Shape::gettimeofday); });
}
