/*
 * Two arrays indexed by Row tie each substituted function or method to its names and to the host
 * handler behind it. Static initialisation points every handler at no_original, which answers
 * null, so a row can be called without a null check. Startup then stores the handlers it finds,
 * and has_original tells the two cases apart by comparing addresses.
 */
#include "src/functions/rows.h"

namespace warpkit {

namespace {

void ZEND_FASTCALL no_original(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    (void)execute_data;
    RETVAL_NULL();
}

}  // namespace

// Adjacent literals join, so "time" yields the saved name "warpkit_orig_time"; the null class
// marks a function.
#define WARPKIT_FUNCTION_ROW(name) {nullptr, name, "warpkit_orig_" name}
// Position is the only link to Row: entry 0 is ROW_TIME, and entry 25, the first with a class, is
// ROW_FIRST_METHOD. Add a row at the same place in both, since swapped entries still compile and
// an omitted one leaves null names at the end.
const RowNames row_names[ROW_COUNT] = {
    WARPKIT_FUNCTION_ROW("time"),
    WARPKIT_FUNCTION_ROW("mktime"),
    WARPKIT_FUNCTION_ROW("gmmktime"),
    WARPKIT_FUNCTION_ROW("date"),
    WARPKIT_FUNCTION_ROW("gmdate"),
    WARPKIT_FUNCTION_ROW("idate"),
    WARPKIT_FUNCTION_ROW("getdate"),
    WARPKIT_FUNCTION_ROW("localtime"),
    WARPKIT_FUNCTION_ROW("strtotime"),
    WARPKIT_FUNCTION_ROW("strftime"),
    WARPKIT_FUNCTION_ROW("gmstrftime"),
    WARPKIT_FUNCTION_ROW("microtime"),
    WARPKIT_FUNCTION_ROW("gettimeofday"),
    WARPKIT_FUNCTION_ROW("unixtojd"),
    WARPKIT_FUNCTION_ROW("date_create"),
    WARPKIT_FUNCTION_ROW("date_create_from_format"),
    WARPKIT_FUNCTION_ROW("date_create_immutable"),
    WARPKIT_FUNCTION_ROW("date_create_immutable_from_format"),
    WARPKIT_FUNCTION_ROW("easter_date"),
    WARPKIT_FUNCTION_ROW("easter_days"),
    WARPKIT_FUNCTION_ROW("sleep"),
    WARPKIT_FUNCTION_ROW("usleep"),
    WARPKIT_FUNCTION_ROW("time_nanosleep"),
    WARPKIT_FUNCTION_ROW("time_sleep_until"),
    WARPKIT_FUNCTION_ROW("hrtime"),
    {"datetime", "__construct", "warpkit_orig___construct"},
    {"datetime", "createfromformat", "warpkit_orig_createfromformat"},
    {"datetimeimmutable", "__construct", "warpkit_orig___construct"},
    {"datetimeimmutable", "createfromformat", "warpkit_orig_createfromformat"},
    {"intlcalendar", "getnow", "warpkit_orig_getnow"},
    {"intlcalendar", "createinstance", "warpkit_orig_createinstance"},
    {"intlgregoriancalendar", "createinstance", "warpkit_orig_createinstance"},
    {"intlgregoriancalendar", "__construct", "warpkit_orig___construct"},
};
#undef WARPKIT_FUNCTION_ROW

zif_handler original_handlers[ROW_COUNT];

namespace {

// Every row starts without an original; startup fills in the host's.
struct NoOriginals {
    // Runs as a static constructor, before the startup hook, so it cannot overwrite a handler
    // already found.
    NoOriginals() noexcept
    {
        for (zif_handler &handler : original_handlers) {
            handler = no_original;
        }
    }
} no_originals;

}  // namespace

// Meaningful only after startup has filled the table; before that it is false for every row.
bool has_original(Row row) noexcept
{
    return original_handlers[row] != no_original;
}

}  // namespace warpkit
