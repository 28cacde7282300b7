// The handler every substituted function and method runs: on the real clock it is the host's own
// handler with the caller's own frame and nothing in between; on a mocked clock the host's handler
// runs at the mocked "now".
#pragma once

#include "src/functions/rows.h"

namespace warpkit {

// Runs `original` for the caller's frame with the host's clock reads answering the mocked instant.
void call_at_mocked_now(zif_handler original, zend_execute_data *execute_data,
                        zval *return_value) noexcept;

template <Row R>
void ZEND_FASTCALL follow_clock(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(WARPKIT_G(mode) == WARPKIT_MODE_REALTIME)) {
        original_handlers[R](execute_data, return_value);
        return;
    }
    call_at_mocked_now(original_handlers[R], execute_data, return_value);
}

// follow_clock of every row, by row.
extern const zif_handler follow_clock_handlers[ROW_COUNT];

}  // namespace warpkit
