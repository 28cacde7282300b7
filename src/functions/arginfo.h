// Argument information of the module's functions and methods, one name for each: arginfo_<function>,
// arginfo_class_<class>_<method>, as gen_stub.php names them.
#pragma once

#include "src/module/globals.h"

#if WARPKIT_STUB_ARGINFO

// PHP 8: generated from warpkit.stub.php by the host's gen_stub.php (scripts/pecl-check.sh --arginfo).
#include "src/functions/warpkit_arginfo.h"

#else

// PHP 7.4: written by hand, untyped, the names below sharing them.
// No arguments declared, all of them required.
ZEND_BEGIN_ARG_INFO(arginfo_warpkit_none, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_timestamp, 0, 0, 1)
ZEND_ARG_INFO(0, timestamp)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_scale, 0, 0, 1)
ZEND_ARG_INFO(0, scale)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_mktime, 0, 0, 0)
ZEND_ARG_INFO(0, hour)
ZEND_ARG_INFO(0, min)
ZEND_ARG_INFO(0, sec)
ZEND_ARG_INFO(0, mon)
ZEND_ARG_INFO(0, day)
ZEND_ARG_INFO(0, year)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_format_timestamp, 0, 0, 1)
ZEND_ARG_INFO(0, format)
ZEND_ARG_INFO(0, timestamp)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_optional_timestamp, 0, 0, 0)
ZEND_ARG_INFO(0, timestamp)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_localtime, 0, 0, 0)
ZEND_ARG_INFO(0, timestamp)
ZEND_ARG_INFO(0, associative_array)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_strtotime, 0, 0, 1)
ZEND_ARG_INFO(0, time)
ZEND_ARG_INFO(0, now)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_get_as_float, 0, 0, 0)
ZEND_ARG_INFO(0, get_as_float)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_date_create, 0, 0, 0)
ZEND_ARG_INFO(0, time)
ZEND_ARG_INFO(0, object)
ZEND_END_ARG_INFO()

// Typed like the host's, so a subclass may declare the same signature.
ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_create_from_format, 0, 0, 2)
ZEND_ARG_INFO(0, format)
ZEND_ARG_INFO(0, time)
ZEND_ARG_OBJ_INFO(0, object, DateTimeZone, 1)
ZEND_END_ARG_INFO()

// Any arguments: the originals kept of functions the module has no name of its own for.
ZEND_BEGIN_ARG_INFO_EX(arginfo_warpkit_any, 0, 0, 0)
ZEND_ARG_VARIADIC_INFO(0, arguments)
ZEND_END_ARG_INFO()

#define arginfo_warpkit_freeze arginfo_warpkit_timestamp
#define arginfo_warpkit_travel arginfo_warpkit_timestamp
#define arginfo_warpkit_return arginfo_warpkit_none
#define arginfo_warpkit_time arginfo_warpkit_none
#define arginfo_warpkit_gmmktime arginfo_warpkit_mktime
#define arginfo_warpkit_date arginfo_warpkit_format_timestamp
#define arginfo_warpkit_gmdate arginfo_warpkit_format_timestamp
#define arginfo_warpkit_idate arginfo_warpkit_format_timestamp
#define arginfo_warpkit_getdate arginfo_warpkit_optional_timestamp
#define arginfo_warpkit_strftime arginfo_warpkit_format_timestamp
#define arginfo_warpkit_gmstrftime arginfo_warpkit_format_timestamp
#define arginfo_warpkit_microtime arginfo_warpkit_get_as_float
#define arginfo_warpkit_gettimeofday arginfo_warpkit_get_as_float
#define arginfo_warpkit_unixtojd arginfo_warpkit_optional_timestamp
#define arginfo_warpkit_date_create_from_format arginfo_warpkit_create_from_format
#define arginfo_warpkit_date_create_immutable arginfo_warpkit_date_create
#define arginfo_warpkit_date_create_immutable_from_format arginfo_warpkit_create_from_format

#define arginfo_class_Warpkit_freeze arginfo_warpkit_timestamp
#define arginfo_class_Warpkit_travel arginfo_warpkit_timestamp
#define arginfo_class_Warpkit_scale arginfo_warpkit_scale
#define arginfo_class_Warpkit_return arginfo_warpkit_none

#define arginfo_warpkit_orig_time arginfo_warpkit_none
#define arginfo_warpkit_orig_mktime arginfo_warpkit_mktime
#define arginfo_warpkit_orig_gmmktime arginfo_warpkit_mktime
#define arginfo_warpkit_orig_date arginfo_warpkit_format_timestamp
#define arginfo_warpkit_orig_gmdate arginfo_warpkit_format_timestamp
#define arginfo_warpkit_orig_idate arginfo_warpkit_format_timestamp
#define arginfo_warpkit_orig_getdate arginfo_warpkit_optional_timestamp
#define arginfo_warpkit_orig_localtime arginfo_warpkit_localtime
#define arginfo_warpkit_orig_strtotime arginfo_warpkit_strtotime
#define arginfo_warpkit_orig_strftime arginfo_warpkit_format_timestamp
#define arginfo_warpkit_orig_gmstrftime arginfo_warpkit_format_timestamp
#define arginfo_warpkit_orig_microtime arginfo_warpkit_get_as_float
#define arginfo_warpkit_orig_gettimeofday arginfo_warpkit_get_as_float
#define arginfo_warpkit_orig_unixtojd arginfo_warpkit_optional_timestamp
#define arginfo_warpkit_orig_date_create arginfo_warpkit_date_create
#define arginfo_warpkit_orig_date_create_from_format arginfo_warpkit_create_from_format
#define arginfo_warpkit_orig_date_create_immutable arginfo_warpkit_date_create
#define arginfo_warpkit_orig_date_create_immutable_from_format arginfo_warpkit_create_from_format
#define arginfo_warpkit_orig_easter_date arginfo_warpkit_any
#define arginfo_warpkit_orig_easter_days arginfo_warpkit_any
#define arginfo_warpkit_orig_sleep arginfo_warpkit_any
#define arginfo_warpkit_orig_usleep arginfo_warpkit_any
#define arginfo_warpkit_orig_time_nanosleep arginfo_warpkit_any
#define arginfo_warpkit_orig_time_sleep_until arginfo_warpkit_any
#define arginfo_warpkit_orig_hrtime arginfo_warpkit_any
#define arginfo_class_DateTime_warpkit_orig___construct arginfo_warpkit_date_create
#define arginfo_class_DateTime_warpkit_orig_createFromFormat arginfo_warpkit_create_from_format
#define arginfo_class_DateTimeImmutable_warpkit_orig___construct arginfo_warpkit_date_create
#define arginfo_class_DateTimeImmutable_warpkit_orig_createFromFormat arginfo_warpkit_create_from_format
#define arginfo_class_IntlCalendar_warpkit_orig_getNow arginfo_warpkit_any
#define arginfo_class_IntlCalendar_warpkit_orig_createInstance arginfo_warpkit_any
#define arginfo_class_IntlGregorianCalendar_warpkit_orig_createInstance arginfo_warpkit_any
#define arginfo_class_IntlGregorianCalendar_warpkit_orig___construct arginfo_warpkit_any

#endif
