// The module's PHP functions, in registration order. Those named after a host function run the
// same handler as the host's substituted record: the host's own, at the mocked "now".
#include "src/clock/control.h"
#include "src/clock/mock_clock.h"
#include "src/functions/arginfo.h"
#include "src/functions/follow_clock.h"
#include "src/module/lifecycle.h"

using warpkit::follow_clock;

// The name must be a string literal, because it is joined to "warpkit_" by literal concatenation,
// and the row is written without its namespace, which the macro adds. Each row is a template
// argument, so each entry gets its own instance of the handler and needs no lookup by name when
// called. For example, "date" with ROW_DATE registers warpkit_date, handled by
// follow_clock<warpkit::ROW_DATE>.
#define WARPKIT_FOLLOWER(name, row, arginfo) \
    WARPKIT_RAW_FENTRY("warpkit_" name, follow_clock<warpkit::row>, arginfo, 0)

// The first five entries name handlers of their own through PHP_FE; the others pair a name, a row
// and a signature by hand. The compiler can't tell when these disagree: "gmdate" beside ROW_DATE
// would still build, so change the three together. PHP_FE_END must stay last, as the engine reads
// entries until it meets that terminator.
const zend_function_entry warpkit_functions[] = {
    PHP_FE(warpkit_freeze, arginfo_warpkit_freeze)
    PHP_FE(warpkit_travel, arginfo_warpkit_travel)
    PHP_FE(warpkit_scale, arginfo_warpkit_scale)
    PHP_FE(warpkit_return, arginfo_warpkit_return)
    PHP_FE(warpkit_time, arginfo_warpkit_time)
    WARPKIT_FOLLOWER("mktime", ROW_MKTIME, arginfo_warpkit_mktime)
    WARPKIT_FOLLOWER("gmmktime", ROW_GMMKTIME, arginfo_warpkit_gmmktime)
    WARPKIT_FOLLOWER("date", ROW_DATE, arginfo_warpkit_date)
    WARPKIT_FOLLOWER("gmdate", ROW_GMDATE, arginfo_warpkit_gmdate)
    WARPKIT_FOLLOWER("idate", ROW_IDATE, arginfo_warpkit_idate)
    WARPKIT_FOLLOWER("getdate", ROW_GETDATE, arginfo_warpkit_getdate)
    WARPKIT_FOLLOWER("localtime", ROW_LOCALTIME, arginfo_warpkit_localtime)
    WARPKIT_FOLLOWER("strtotime", ROW_STRTOTIME, arginfo_warpkit_strtotime)
    WARPKIT_FOLLOWER("strftime", ROW_STRFTIME, arginfo_warpkit_strftime)
    WARPKIT_FOLLOWER("gmstrftime", ROW_GMSTRFTIME, arginfo_warpkit_gmstrftime)
    WARPKIT_FOLLOWER("microtime", ROW_MICROTIME, arginfo_warpkit_microtime)
    WARPKIT_FOLLOWER("gettimeofday", ROW_GETTIMEOFDAY, arginfo_warpkit_gettimeofday)
    WARPKIT_FOLLOWER("unixtojd", ROW_UNIXTOJD, arginfo_warpkit_unixtojd)
    WARPKIT_FOLLOWER("date_create", ROW_DATE_CREATE, arginfo_warpkit_date_create)
    WARPKIT_FOLLOWER("date_create_from_format", ROW_DATE_CREATE_FROM_FORMAT,
                     arginfo_warpkit_date_create_from_format)
    WARPKIT_FOLLOWER("date_create_immutable", ROW_DATE_CREATE_IMMUTABLE,
                     arginfo_warpkit_date_create_immutable)
    WARPKIT_FOLLOWER("date_create_immutable_from_format", ROW_DATE_CREATE_IMMUTABLE_FROM_FORMAT,
                     arginfo_warpkit_date_create_immutable_from_format)
    PHP_FE_END
};
