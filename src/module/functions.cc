// SPDX-License-Identifier: BSD-3-Clause
// The module's functions named after a host function (warpkit_date(), ...): each runs the handler
// of the host's substituted record, so it answers as the host's own function does at the mocked
// "now". Made from the one table of substitutions.
#include "src/module/arginfo.h"
#include "src/substitution/handlers.h"

#define WARPKIT_OWN_FUNCTION_OWN(row, name, handler)                       \
    WARPKIT_FUNCTION(warpkit_##name)                                       \
    {                                                                      \
        warpkit::handler<warpkit::ROW_##row>(execute_data, return_value); \
    }
#define WARPKIT_OWN_FUNCTION_HOST_ONLY(row, name, handler)
#define WARPKIT_OWN_FUNCTION(row, name, handler, own) WARPKIT_OWN_FUNCTION_##own(row, name, handler)
#define WARPKIT_NO_OWN_METHOD(row, klass, name, handler)

WARPKIT_ROWS(WARPKIT_OWN_FUNCTION, WARPKIT_NO_OWN_METHOD)
