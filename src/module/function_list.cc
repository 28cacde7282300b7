// The module's PHP functions, in registration order.
#include "src/clock/control.h"
#include "src/clock/mock_clock.h"
#include "src/dateobj/create_from_format.h"
#include "src/dateobj/creators.h"
#include "src/functions/wrappers.h"
#include "src/module/arginfo.h"
#include "src/module/lifecycle.h"

const zend_function_entry warpkit_functions[] = {
    PHP_FE(warpkit_freeze, arginfo_warpkit_timestamp)
    PHP_FE(warpkit_travel, arginfo_warpkit_timestamp)
    PHP_FE(warpkit_scale, arginfo_warpkit_scale)
    PHP_FE(warpkit_return, arginfo_warpkit_none)
    PHP_FE(warpkit_time, arginfo_warpkit_none)
    PHP_FE(warpkit_mktime, arginfo_warpkit_mktime)
    PHP_FE(warpkit_gmmktime, arginfo_warpkit_mktime)
    PHP_FE(warpkit_date, arginfo_warpkit_format_timestamp)
    PHP_FE(warpkit_gmdate, arginfo_warpkit_format_timestamp)
    PHP_FE(warpkit_idate, arginfo_warpkit_format_timestamp)
    PHP_FE(warpkit_getdate, arginfo_warpkit_optional_timestamp)
    PHP_FE(warpkit_localtime, arginfo_warpkit_localtime)
    PHP_FE(warpkit_strtotime, arginfo_warpkit_strtotime)
    PHP_FE(warpkit_strftime, arginfo_warpkit_format_timestamp)
    PHP_FE(warpkit_gmstrftime, arginfo_warpkit_format_timestamp)
    PHP_FE(warpkit_microtime, arginfo_warpkit_get_as_float)
    PHP_FE(warpkit_gettimeofday, arginfo_warpkit_get_as_float)
    PHP_FE(warpkit_unixtojd, arginfo_warpkit_optional_timestamp)
    PHP_FE(warpkit_date_create, arginfo_warpkit_date_create)
    PHP_FE(warpkit_date_create_from_format, arginfo_warpkit_create_from_format)
    PHP_FE(warpkit_date_create_immutable, arginfo_warpkit_date_create)
    PHP_FE(warpkit_date_create_immutable_from_format, arginfo_warpkit_create_from_format)
    PHP_FE_END
};
