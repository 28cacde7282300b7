// SPDX-License-Identifier: BSD-3-Clause
#include "src/substitution/wait_handlers.h"

#include "src/clock/mocked_wait.h"
#include "src/native/import_slots.h"
#include "src/substitution/handlers.h"

namespace warpkit {

void call_with_mocked_waits(zif_handler original, zend_execute_data *execute_data,
                            zval *return_value) noexcept
{
    MockedNow now;
    now.instant = mock_now();
    now.waits = &mock_clock_waits;
    run_with_installed(&now, original, execute_data, return_value);
}

void redirect_waits(bool reached[ROW_COUNT]) noexcept
{
    // Two rows may live in one object (sockets built into the engine): the second finds its
    // imports redirected already, and follows all the same.
    const void *redirected_object = nullptr;
    for (Row row : {ROW_STREAM_SELECT, ROW_SOCKET_SELECT}) {
        if (!has_original(row)) {
            continue;
        }
        const void *handler = reinterpret_cast<const void *>(original_handlers[row]);
        const void *object = object_base(handler);
        if (redirect_host_waits(handler) > 0 || (object && object == redirected_object)) {
            reached[row] = true;
            redirected_object = object;
        }
    }
}

}  // namespace warpkit
