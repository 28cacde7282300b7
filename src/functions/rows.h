// The host functions and methods whose answers follow the mock clock, and the host's own handler
// of each, found once at startup.
#pragma once

#include "src/module/globals.h"

namespace warpkit {

enum Row : uint32_t {
    ROW_TIME,
    ROW_MKTIME,
    ROW_GMMKTIME,
    ROW_DATE,
    ROW_GMDATE,
    ROW_IDATE,
    ROW_GETDATE,
    ROW_LOCALTIME,
    ROW_STRTOTIME,
    ROW_STRFTIME,
    ROW_GMSTRFTIME,
    ROW_MICROTIME,
    ROW_GETTIMEOFDAY,
    ROW_UNIXTOJD,
    ROW_DATE_CREATE,
    ROW_DATE_CREATE_FROM_FORMAT,
    ROW_DATE_CREATE_IMMUTABLE,
    ROW_DATE_CREATE_IMMUTABLE_FROM_FORMAT,
    ROW_EASTER_DATE,
    ROW_EASTER_DAYS,
    // Sleeping and the monotonic clock follow the mock clock only with "warpkit.mock_sleep" on.
    ROW_SLEEP,
    ROW_USLEEP,
    ROW_TIME_NANOSLEEP,
    ROW_TIME_SLEEP_UNTIL,
    ROW_HRTIME,
    ROW_FIRST_METHOD,
    ROW_DATETIME_CONSTRUCT = ROW_FIRST_METHOD,
    ROW_DATETIME_CREATE_FROM_FORMAT,
    ROW_IMMUTABLE_CONSTRUCT,
    ROW_IMMUTABLE_CREATE_FROM_FORMAT,
    ROW_INTL_GET_NOW,
    ROW_INTL_CREATE_INSTANCE,
    ROW_INTL_GREGORIAN_CREATE_INSTANCE,
    ROW_INTL_GREGORIAN_CONSTRUCT,
    ROW_COUNT,
};

struct RowNames {
    const char *klass;   // lower-case class key; null for a function
    const char *name;    // lower-case function or method key
    const char *saved;   // the name the original stays callable by
};

extern const RowNames row_names[ROW_COUNT];

// The host's own handler of each row; a row the host lacks answers null.
extern zif_handler original_handlers[ROW_COUNT];
bool has_original(Row row) noexcept;

}  // namespace warpkit
