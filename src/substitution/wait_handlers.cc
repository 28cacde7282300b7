// SPDX-License-Identifier: BSD-3-Clause
#include "src/substitution/wait_handlers.h"

#include "src/clock/mocked_wait.h"
#include "src/substitution/handlers.h"

namespace warpkit {

void call_with_mocked_waits(zif_handler original, zend_execute_data *execute_data,
                            zval *return_value) noexcept
{
    // Lives on this stack frame, so the installed pointer is valid only until this call returns.
    MockedNow now;
    now.instant = mock_now();
    now.has_monotonic = false;
    now.monotonic_ns = 0;
    now.sleep_for = nullptr;
    now.waits = &mock_clock_waits;
    run_with_installed(&now, original, execute_data, return_value);
}

void redirect_waits() noexcept
{
    for (Row row : {ROW_STREAM_SELECT, ROW_SOCKET_SELECT}) {
        // A row without an original holds no_original, which lies in this module; redirecting by
        // that address would target the wrong object.
        if (has_original(row)) {
            redirect_host_waits(reinterpret_cast<const void *>(original_handlers[row]));
        }
    }
}

}  // namespace warpkit
