// SPDX-License-Identifier: BSD-3-Clause
// The handler of stream_select() and socket_select(): the host's own, its waits following the mock
// clock while "warpkit.mock_select" is on and the clock is mocked.
#pragma once

#include "src/substitution/handlers.h"

namespace warpkit {

void call_with_mocked_waits(zif_handler original, zend_execute_data *execute_data,
                            zval *return_value) noexcept;

template <Row R>
void ZEND_FASTCALL follow_waits(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!WARPKIT_G(mock_select) || !clock_is_mocked())) {
        return original(R)(execute_data, return_value);
    }
    call_with_mocked_waits(original_handlers[R], execute_data, return_value);
}

// Points the select() imports of the objects holding those functions at the module's stand-in;
// marks in `reached` the rows whose waits then follow the mock clock.
void redirect_waits(bool reached[ROW_COUNT]) noexcept;

}  // namespace warpkit
