/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 822bddde3ffb79728b7b04c908b903bfaef6daf7 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_freeze, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, timestamp)
ZEND_END_ARG_INFO()

#define arginfo_warpkit_travel arginfo_warpkit_freeze

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_scale, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, scale, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_return, 0, 0, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_time, 0, 0, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_mktime, 0, 1, MAY_BE_LONG|MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, hour, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, minute, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, second, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, month, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, day, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, year, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_warpkit_gmmktime arginfo_warpkit_mktime

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_date, 0, 1, IS_STRING, 1)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_warpkit_gmdate arginfo_warpkit_date

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_idate, 0, 1, MAY_BE_LONG|MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_getdate, 0, 0, IS_ARRAY, 1)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_localtime, 0, 0, IS_ARRAY, 1)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, associative, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_strtotime, 0, 1, MAY_BE_LONG|MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, datetime, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, baseTimestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_strftime, 0, 1, MAY_BE_STRING|MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_warpkit_gmstrftime arginfo_warpkit_strftime

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_microtime, 0, 0, MAY_BE_STRING|MAY_BE_DOUBLE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, as_float, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_gettimeofday, 0, 0, MAY_BE_ARRAY|MAY_BE_DOUBLE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, as_float, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_warpkit_unixtojd, 0, 0, MAY_BE_LONG|MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, timestamp, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_TYPE_MASK_EX(arginfo_warpkit_date_create, 0, 0, DateTime, MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, datetime, IS_STRING, 0, "\"now\"")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, timezone, DateTimeZone, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_TYPE_MASK_EX(arginfo_warpkit_date_create_from_format, 0, 2, DateTime, MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, datetime, IS_STRING, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, timezone, DateTimeZone, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_TYPE_MASK_EX(arginfo_warpkit_date_create_immutable, 0, 0, DateTimeImmutable, MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, datetime, IS_STRING, 0, "\"now\"")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, timezone, DateTimeZone, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_TYPE_MASK_EX(arginfo_warpkit_date_create_immutable_from_format, 0, 2, DateTimeImmutable, MAY_BE_FALSE|MAY_BE_NULL)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, datetime, IS_STRING, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, timezone, DateTimeZone, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_shift, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, interval, IS_MIXED, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_run_frozen, 0, 2, IS_MIXED, 0)
	ZEND_ARG_TYPE_INFO(0, timestamp, IS_MIXED, 0)
	ZEND_ARG_TYPE_INFO(0, block, IS_CALLABLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_warpkit_run_travelling arginfo_warpkit_run_frozen

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_state, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_request_clock_token, 0, 0, IS_STRING, 1)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_speed, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, speed, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_tick, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, step, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_shared_freeze, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, timestamp, IS_MIXED, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_MASK(0, expiresIn, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_NULL, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, returnAtEnd, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_warpkit_shared_travel arginfo_warpkit_shared_freeze

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_shared_scale, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_MASK(0, scale, MAY_BE_LONG|MAY_BE_DOUBLE, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_MASK(0, expiresIn, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_NULL, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, returnAtEnd, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_shared_return, 0, 0, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_warpkit_shared_state, 0, 0, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Warpkit_freeze arginfo_warpkit_freeze

#define arginfo_class_Warpkit_travel arginfo_warpkit_freeze

#define arginfo_class_Warpkit_scale arginfo_warpkit_scale

#define arginfo_class_Warpkit_return arginfo_warpkit_return

#define arginfo_class_Warpkit_shift arginfo_warpkit_shift

#define arginfo_class_Warpkit_runFrozen arginfo_warpkit_run_frozen

#define arginfo_class_Warpkit_runTravelling arginfo_warpkit_run_frozen

#define arginfo_class_Warpkit_state arginfo_warpkit_state

#define arginfo_class_Warpkit_requestClockToken arginfo_warpkit_request_clock_token

#define arginfo_class_Warpkit_speed arginfo_warpkit_speed

#define arginfo_class_Warpkit_tick arginfo_warpkit_tick

#define arginfo_class_Warpkit_sharedFreeze arginfo_warpkit_shared_freeze

#define arginfo_class_Warpkit_sharedTravel arginfo_warpkit_shared_freeze

#define arginfo_class_Warpkit_sharedScale arginfo_warpkit_shared_scale

#define arginfo_class_Warpkit_sharedReturn arginfo_warpkit_shared_return

#define arginfo_class_Warpkit_sharedState arginfo_warpkit_shared_state


ZEND_FUNCTION(warpkit_freeze);
/* Shares the argument table of warpkit_freeze through a #define, so a change to one signature
   changes both. The timestamp has no declared type there, which leaves telling its kinds apart to
   the function body. */
ZEND_FUNCTION(warpkit_travel);
/* Takes an int only; a float is declared for warpkit_speed, and either of the two for
   warpkit_shared_scale. */
ZEND_FUNCTION(warpkit_scale);
ZEND_FUNCTION(warpkit_return);
/* Declared to return a plain int, with neither false nor null, unlike warpkit_mktime below. */
ZEND_FUNCTION(warpkit_time);
/* Only the hour is required. The other parts default to null, not 0, so a part left out can be
   told from a real zero. */
ZEND_FUNCTION(warpkit_mktime);
/* Uses the table of warpkit_mktime, so both keep the same parameters and the same int, false or
   null result. */
ZEND_FUNCTION(warpkit_gmmktime);
/* The result is a nullable string, where PHP's own date() declares a plain one, so callers have to
   allow for null. */
ZEND_FUNCTION(warpkit_date);
ZEND_FUNCTION(warpkit_gmdate);
/* Three result types don't fit the single-type macro, so the table uses a mask of int, false and
   null. */
ZEND_FUNCTION(warpkit_idate);
ZEND_FUNCTION(warpkit_getdate);
/* timestamp may be null but associative may not: it is a plain bool that defaults to false. */
ZEND_FUNCTION(warpkit_localtime);
/* Only the text is required; baseTimestamp is nullable, so null and leaving it out mean the same. */
ZEND_FUNCTION(warpkit_strtotime);
ZEND_FUNCTION(warpkit_strftime);
ZEND_FUNCTION(warpkit_gmstrftime);
/* The mask allows a string or a float, the two shapes that as_float chooses between in PHP's own
   microtime(), plus null. */
ZEND_FUNCTION(warpkit_microtime);
/* Like warpkit_microtime, but with an array in place of the string. */
ZEND_FUNCTION(warpkit_gettimeofday);
ZEND_FUNCTION(warpkit_unixtojd);
/* Defaults are written as PHP source text, hence the escaped quotes: "\"now\"" is the string now,
   while "null" is the constant null. */
ZEND_FUNCTION(warpkit_date_create);
/* Both the format and the text are required here, so there is no default of now as in
   warpkit_date_create. */
ZEND_FUNCTION(warpkit_date_create_from_format);
/* Has the parameters of warpkit_date_create but a table of its own, because the class returned,
   DateTimeImmutable, is part of the table. */
ZEND_FUNCTION(warpkit_date_create_immutable);
ZEND_FUNCTION(warpkit_date_create_immutable_from_format);
/* interval is declared mixed, which lets null through as well, so checking its type falls to the
   body. */
ZEND_FUNCTION(warpkit_shift);
/* The result is mixed, which already includes null, so the table's null flag stays 0. */
ZEND_FUNCTION(warpkit_run_frozen);
ZEND_FUNCTION(warpkit_run_travelling);
ZEND_FUNCTION(warpkit_state);
/* Returns a nullable string, so a caller must be ready to get no token. */
ZEND_FUNCTION(warpkit_request_clock_token);
/* The parameter is a float, so fractional speeds can be passed, which the int of warpkit_scale
   can't carry. */
ZEND_FUNCTION(warpkit_speed);
ZEND_FUNCTION(warpkit_tick);
/* Only timestamp is required. expiresIn takes an int, a float or null and defaults to null, and
   file is a nullable string. */
ZEND_FUNCTION(warpkit_shared_freeze);
/* Takes its table from warpkit_shared_freeze, so the two signatures change together. */
ZEND_FUNCTION(warpkit_shared_travel);
/* In its table the default of scale is the C value NULL, which means no default, as the parameter
   is required. The quoted "null" given for expiresIn is a real PHP default; swapping the two would
   change what reflection reports. */
ZEND_FUNCTION(warpkit_shared_scale);
/* The file is the only parameter and may be left out, as in warpkit_shared_state. */
ZEND_FUNCTION(warpkit_shared_return);
ZEND_FUNCTION(warpkit_shared_state);


/* Maps the PHP function names to their C handlers and argument tables. Each ZEND_FE needs its
   ZEND_FUNCTION declaration above, since it refers to that symbol. For internal functions the
   engine uses the argument tables mainly for reflection and named arguments, not to check types,
   so each body has to parse its parameters in step with its table. ZEND_FE_END must stay last: the
   engine reads entries until it meets that empty one. The table is static, so a source that
   includes this header gets its own copy. */
static const zend_function_entry ext_functions[] = {
	ZEND_FE(warpkit_freeze, arginfo_warpkit_freeze)
	ZEND_FE(warpkit_travel, arginfo_warpkit_travel)
	ZEND_FE(warpkit_scale, arginfo_warpkit_scale)
	ZEND_FE(warpkit_return, arginfo_warpkit_return)
	ZEND_FE(warpkit_time, arginfo_warpkit_time)
	ZEND_FE(warpkit_mktime, arginfo_warpkit_mktime)
	ZEND_FE(warpkit_gmmktime, arginfo_warpkit_gmmktime)
	ZEND_FE(warpkit_date, arginfo_warpkit_date)
	ZEND_FE(warpkit_gmdate, arginfo_warpkit_gmdate)
	ZEND_FE(warpkit_idate, arginfo_warpkit_idate)
	ZEND_FE(warpkit_getdate, arginfo_warpkit_getdate)
	ZEND_FE(warpkit_localtime, arginfo_warpkit_localtime)
	ZEND_FE(warpkit_strtotime, arginfo_warpkit_strtotime)
	ZEND_FE(warpkit_strftime, arginfo_warpkit_strftime)
	ZEND_FE(warpkit_gmstrftime, arginfo_warpkit_gmstrftime)
	ZEND_FE(warpkit_microtime, arginfo_warpkit_microtime)
	ZEND_FE(warpkit_gettimeofday, arginfo_warpkit_gettimeofday)
	ZEND_FE(warpkit_unixtojd, arginfo_warpkit_unixtojd)
	ZEND_FE(warpkit_date_create, arginfo_warpkit_date_create)
	ZEND_FE(warpkit_date_create_from_format, arginfo_warpkit_date_create_from_format)
	ZEND_FE(warpkit_date_create_immutable, arginfo_warpkit_date_create_immutable)
	ZEND_FE(warpkit_date_create_immutable_from_format, arginfo_warpkit_date_create_immutable_from_format)
	ZEND_FE(warpkit_shift, arginfo_warpkit_shift)
	ZEND_FE(warpkit_run_frozen, arginfo_warpkit_run_frozen)
	ZEND_FE(warpkit_run_travelling, arginfo_warpkit_run_travelling)
	ZEND_FE(warpkit_state, arginfo_warpkit_state)
	ZEND_FE(warpkit_request_clock_token, arginfo_warpkit_request_clock_token)
	ZEND_FE(warpkit_speed, arginfo_warpkit_speed)
	ZEND_FE(warpkit_tick, arginfo_warpkit_tick)
	ZEND_FE(warpkit_shared_freeze, arginfo_warpkit_shared_freeze)
	ZEND_FE(warpkit_shared_travel, arginfo_warpkit_shared_travel)
	ZEND_FE(warpkit_shared_scale, arginfo_warpkit_shared_scale)
	ZEND_FE(warpkit_shared_return, arginfo_warpkit_shared_return)
	ZEND_FE(warpkit_shared_state, arginfo_warpkit_shared_state)
	ZEND_FE_END
};


/* Offers the controls of the clock as static methods on the same C handlers as the functions, so a
   fix in a handler reaches both. ZEND_ME_MAPPING takes the PHP method name first and the function
   name second, which is how runFrozen leads to warpkit_run_frozen. Being static, the methods run
   without an object. The functions from warpkit_time to warpkit_date_create_immutable_from_format
   have no method here. A method may be called return because PHP allows reserved words as method
   names. */
static const zend_function_entry class_Warpkit_methods[] = {
	ZEND_ME_MAPPING(freeze, warpkit_freeze, arginfo_class_Warpkit_freeze, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(travel, warpkit_travel, arginfo_class_Warpkit_travel, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(scale, warpkit_scale, arginfo_class_Warpkit_scale, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(return, warpkit_return, arginfo_class_Warpkit_return, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(shift, warpkit_shift, arginfo_class_Warpkit_shift, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(runFrozen, warpkit_run_frozen, arginfo_class_Warpkit_runFrozen, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(runTravelling, warpkit_run_travelling, arginfo_class_Warpkit_runTravelling, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(state, warpkit_state, arginfo_class_Warpkit_state, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(requestClockToken, warpkit_request_clock_token, arginfo_class_Warpkit_requestClockToken, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(speed, warpkit_speed, arginfo_class_Warpkit_speed, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(tick, warpkit_tick, arginfo_class_Warpkit_tick, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(sharedFreeze, warpkit_shared_freeze, arginfo_class_Warpkit_sharedFreeze, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(sharedTravel, warpkit_shared_travel, arginfo_class_Warpkit_sharedTravel, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(sharedScale, warpkit_shared_scale, arginfo_class_Warpkit_sharedScale, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(sharedReturn, warpkit_shared_return, arginfo_class_Warpkit_sharedReturn, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME_MAPPING(sharedState, warpkit_shared_state, arginfo_class_Warpkit_sharedState, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_FE_END
};


/* Holds the terminator alone, so a class registered with this table declares no methods of its own
   and has only those it gets in another way, such as from a parent. The terminator is still
   needed, as registration reads up to it. */
static const zend_function_entry class_WarpkitDateTime_methods[] = {
	ZEND_FE_END
};


/* Empty in the same way, but a table of its own, so methods can be added to this class without
   touching the mutable one. */
static const zend_function_entry class_WarpkitDateTimeImmutable_methods[] = {
	ZEND_FE_END
};


/* No methods of its own here either; an entry added must come before ZEND_FE_END, or it is never
   read. */
static const zend_function_entry class_WarpkitOrigDateTime_methods[] = {
	ZEND_FE_END
};


/* Kept apart from the table above, although both are empty, so that each class can be registered
   with its own. */
static const zend_function_entry class_WarpkitOrigDateTimeImmutable_methods[] = {
	ZEND_FE_END
};
