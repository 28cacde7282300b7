// SPDX-License-Identifier: BSD-3-Clause
// The one table of the host functions and methods whose answers follow the mock clock. Every list
// the module keeps of them (the row numbers, the names, the handlers, the module's own functions
// named after them) is made from this table: adding a row is one line.
//
//   WARPKIT_FUNCTION_ROW(ROW, name, handler, own)   a host function
//   WARPKIT_METHOD_ROW(ROW, class, name, handler)   a method of a host class
//
// `handler` is the template in handlers.h that the host's record runs; `own` says whether the
// module also has a function `warpkit_<name>` that runs it (OWN) or not (HOST_ONLY). Names are the
// engine's lower-case keys; the original stays callable as `warpkit_orig_<name>`.
#pragma once

#include "src/engine/globals.h"

// One row a line, as a table reads.
// clang-format off
#define WARPKIT_ROWS(WARPKIT_FUNCTION_ROW, WARPKIT_METHOD_ROW)                               \
    WARPKIT_FUNCTION_ROW(TIME, time, follow_clock_directly, HOST_ONLY)                       \
    WARPKIT_FUNCTION_ROW(MKTIME, mktime, follow_clock, OWN)                                  \
    WARPKIT_FUNCTION_ROW(GMMKTIME, gmmktime, follow_clock, OWN)                              \
    WARPKIT_FUNCTION_ROW(DATE, date, follow_clock, OWN)                                      \
    WARPKIT_FUNCTION_ROW(GMDATE, gmdate, follow_clock, OWN)                                  \
    WARPKIT_FUNCTION_ROW(IDATE, idate, follow_clock, OWN)                                    \
    WARPKIT_FUNCTION_ROW(GETDATE, getdate, follow_clock, OWN)                                \
    WARPKIT_FUNCTION_ROW(LOCALTIME, localtime, follow_clock, OWN)                            \
    WARPKIT_FUNCTION_ROW(STRTOTIME, strtotime, follow_clock, OWN)                            \
    WARPKIT_FUNCTION_ROW(STRFTIME, strftime, follow_clock, OWN)                              \
    WARPKIT_FUNCTION_ROW(GMSTRFTIME, gmstrftime, follow_clock, OWN)                          \
    WARPKIT_FUNCTION_ROW(MICROTIME, microtime, follow_clock_directly, OWN)                   \
    WARPKIT_FUNCTION_ROW(GETTIMEOFDAY, gettimeofday, follow_clock_directly, OWN)             \
    WARPKIT_FUNCTION_ROW(UNIXTOJD, unixtojd, follow_clock_in_seconds, OWN)                   \
    WARPKIT_FUNCTION_ROW(DATE_CREATE, date_create, follow_clock, OWN)                        \
    WARPKIT_FUNCTION_ROW(DATE_CREATE_FROM_FORMAT, date_create_from_format, follow_clock, OWN) \
    WARPKIT_FUNCTION_ROW(DATE_CREATE_IMMUTABLE, date_create_immutable, follow_clock, OWN)    \
    WARPKIT_FUNCTION_ROW(DATE_CREATE_IMMUTABLE_FROM_FORMAT, date_create_immutable_from_format, \
                         follow_clock, OWN)                                                  \
    WARPKIT_FUNCTION_ROW(EASTER_DATE, easter_date, follow_clock_in_seconds, HOST_ONLY)       \
    WARPKIT_FUNCTION_ROW(EASTER_DAYS, easter_days, follow_clock_in_seconds, HOST_ONLY)       \
    /* Sleeping and the monotonic clock follow the mock only with "warpkit.mock_sleep" on. */ \
    WARPKIT_FUNCTION_ROW(SLEEP, sleep, follow_sleeps, HOST_ONLY)                             \
    WARPKIT_FUNCTION_ROW(USLEEP, usleep, follow_sleeps, HOST_ONLY)                           \
    WARPKIT_FUNCTION_ROW(TIME_NANOSLEEP, time_nanosleep, follow_sleeps, HOST_ONLY)           \
    WARPKIT_FUNCTION_ROW(TIME_SLEEP_UNTIL, time_sleep_until, follow_sleeps, HOST_ONLY)       \
    WARPKIT_FUNCTION_ROW(HRTIME, hrtime, follow_hrtime, HOST_ONLY)                           \
    WARPKIT_METHOD_ROW(DATETIME_CONSTRUCT, datetime, __construct, follow_clock)              \
    WARPKIT_METHOD_ROW(DATETIME_CREATE_FROM_FORMAT, datetime, createfromformat, follow_clock) \
    WARPKIT_METHOD_ROW(IMMUTABLE_CONSTRUCT, datetimeimmutable, __construct, follow_clock)    \
    WARPKIT_METHOD_ROW(IMMUTABLE_CREATE_FROM_FORMAT, datetimeimmutable, createfromformat,    \
                       follow_clock)                                                         \
    WARPKIT_METHOD_ROW(INTL_GET_NOW, intlcalendar, getnow, follow_clock)                     \
    WARPKIT_METHOD_ROW(INTL_CREATE_INSTANCE, intlcalendar, createinstance, follow_clock)     \
    WARPKIT_METHOD_ROW(INTL_GREGORIAN_CREATE_INSTANCE, intlgregoriancalendar, createinstance, \
                       follow_clock)                                                         \
    WARPKIT_METHOD_ROW(INTL_GREGORIAN_CONSTRUCT, intlgregoriancalendar, __construct,         \
                       follow_clock)                                                         \
    /* Waiting for I/O follows the mock only with "warpkit.mock_select" on. */               \
    WARPKIT_FUNCTION_ROW(STREAM_SELECT, stream_select, follow_waits, HOST_ONLY)              \
    WARPKIT_FUNCTION_ROW(SOCKET_SELECT, socket_select, follow_waits, HOST_ONLY)              \
    /* Max-Age is the expiry less the host's now: both at the same instant. */               \
    WARPKIT_FUNCTION_ROW(SETCOOKIE, setcookie, follow_clock, HOST_ONLY)                      \
    WARPKIT_FUNCTION_ROW(SETRAWCOOKIE, setrawcookie, follow_clock, HOST_ONLY)                \
    /* The procedural forms of the calendars' readers, records of their own. */             \
    WARPKIT_FUNCTION_ROW(INTLCAL_GET_NOW, intlcal_get_now, follow_clock, HOST_ONLY)          \
    WARPKIT_FUNCTION_ROW(INTLCAL_CREATE_INSTANCE, intlcal_create_instance, follow_clock,     \
                         HOST_ONLY)                                                          \
    WARPKIT_FUNCTION_ROW(INTLGREGCAL_CREATE_INSTANCE, intlgregcal_create_instance,           \
                         follow_clock, HOST_ONLY)                                            \
    /* A date text restored from its fields ("tomorrow") is read relative to now. */         \
    WARPKIT_METHOD_ROW(DATETIME_SET_STATE, datetime, __set_state, follow_clock)              \
    WARPKIT_METHOD_ROW(DATETIME_WAKEUP, datetime, __wakeup, follow_clock)                    \
    WARPKIT_METHOD_ROW(DATETIME_UNSERIALIZE, datetime, __unserialize, follow_clock)          \
    WARPKIT_METHOD_ROW(IMMUTABLE_SET_STATE, datetimeimmutable, __set_state, follow_clock)    \
    WARPKIT_METHOD_ROW(IMMUTABLE_WAKEUP, datetimeimmutable, __wakeup, follow_clock)          \
    WARPKIT_METHOD_ROW(IMMUTABLE_UNSERIALIZE, datetimeimmutable, __unserialize, follow_clock) \
    /* A formatter's calendar starts at now (the year of a text that has none). */            \
    WARPKIT_FUNCTION_ROW(DATEFMT_CREATE, datefmt_create, follow_clock_new_formatter, HOST_ONLY) \
    WARPKIT_METHOD_ROW(INTL_FORMATTER_CREATE, intldateformatter, create,                     \
                       follow_clock_new_formatter)                                           \
    WARPKIT_METHOD_ROW(INTL_FORMATTER_CONSTRUCT, intldateformatter, __construct,             \
                       follow_clock_new_formatter)
// clang-format on

namespace warpkit {

#define WARPKIT_ROW_ENUM_FUNCTION(row, name, handler, own) ROW_##row,
#define WARPKIT_ROW_ENUM_METHOD(row, klass, name, handler) ROW_##row,
enum Row : uint32_t { WARPKIT_ROWS(WARPKIT_ROW_ENUM_FUNCTION, WARPKIT_ROW_ENUM_METHOD) ROW_COUNT };
#undef WARPKIT_ROW_ENUM_FUNCTION
#undef WARPKIT_ROW_ENUM_METHOD

struct RowNames {
    const char *klass;  // lower-case class key; null for a function
    const char *name;   // lower-case function or method key
    const char *saved;  // the name the original stays callable by
};

extern const RowNames row_names[ROW_COUNT];

// The module's own function that runs each row's handler ("warpkit_<name>"), or null.
extern const char *const own_functions[ROW_COUNT];

// The host's own handler of each row; a row the host lacks answers null.
extern zif_handler original_handlers[ROW_COUNT];
bool has_original(Row row) noexcept;

}  // namespace warpkit
