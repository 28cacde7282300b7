// SPDX-License-Identifier: BSD-3-Clause
#include "src/substitution/rows.h"

namespace warpkit {

namespace {

// Stands in for a missing host handler, so calling through original_handlers needs no null check.
// Its address is also the marker that has_original compares against.
void ZEND_FASTCALL no_original(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    (void)execute_data;
    RETVAL_NULL();
}

}  // namespace

#define WARPKIT_ROW_NAMES_FUNCTION(row, name, handler, own) {nullptr, #name, "warpkit_orig_" #name},
// Expanded in the same order as the Row enum, so a Row indexes its own names: DATETIME_CONSTRUCT
// yields "datetime", "__construct" and "warpkit_orig___construct".
#define WARPKIT_ROW_NAMES_METHOD(row, klass, name, handler) {#klass, #name, "warpkit_orig_" #name},
const RowNames row_names[ROW_COUNT] = {
    WARPKIT_ROWS(WARPKIT_ROW_NAMES_FUNCTION, WARPKIT_ROW_NAMES_METHOD)
};
#undef WARPKIT_ROW_NAMES_FUNCTION
#undef WARPKIT_ROW_NAMES_METHOD

#define WARPKIT_OWN_NAME_OWN(name) "warpkit_" #name
#define WARPKIT_OWN_NAME_HOST_ONLY(name) nullptr
// Pasting `own` selects one of the two macros above: mktime (OWN) gives "warpkit_mktime", time
// (HOST_ONLY) gives null.
#define WARPKIT_OWN_NAME_FUNCTION(row, name, handler, own) WARPKIT_OWN_NAME_##own(name),
#define WARPKIT_OWN_NAME_METHOD(row, klass, name, handler) nullptr,
const char *const own_functions[ROW_COUNT] = {
    WARPKIT_ROWS(WARPKIT_OWN_NAME_FUNCTION, WARPKIT_OWN_NAME_METHOD)
};
#undef WARPKIT_OWN_NAME_OWN
#undef WARPKIT_OWN_NAME_HOST_ONLY
#undef WARPKIT_OWN_NAME_FUNCTION
#undef WARPKIT_OWN_NAME_METHOD

zif_handler original_handlers[ROW_COUNT];

namespace {

// Every row starts without an original; startup fills in the host's.
struct NoOriginals {
    // Runs during static initialization; without it the entries would be null, and has_original
    // would take them for real handlers.
    NoOriginals() noexcept
    {
        for (zif_handler &handler : original_handlers) {
            handler = no_original;
        }
    }
} no_originals;

}  // namespace

bool has_original(Row row) noexcept
{
    return original_handlers[row] != no_original;
}

}  // namespace warpkit
