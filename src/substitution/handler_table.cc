// SPDX-License-Identifier: BSD-3-Clause
// The handler of every row, made from the one table of substitutions.
#include "src/substitution/handlers.h"
#include "src/substitution/wait_handlers.h"

namespace warpkit {

#define WARPKIT_ROW_HANDLER_FUNCTION(row, name, handler, own) handler<ROW_##row>,
#define WARPKIT_ROW_HANDLER_METHOD(row, klass, name, handler) handler<ROW_##row>,
const zif_handler substitute_handlers[ROW_COUNT] = {
    WARPKIT_ROWS(WARPKIT_ROW_HANDLER_FUNCTION, WARPKIT_ROW_HANDLER_METHOD)};
#undef WARPKIT_ROW_HANDLER_FUNCTION
#undef WARPKIT_ROW_HANDLER_METHOD

}  // namespace warpkit
