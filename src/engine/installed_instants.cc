// SPDX-License-Identifier: BSD-3-Clause
#include "src/engine/installed_instants.h"

#include "src/engine/engine.h"
#include "src/native/host_clock.h"

namespace warpkit {

namespace {

void swap_at_fiber_switch(void **stopping, void **running) noexcept
{
    *stopping = swap_mocked_now(static_cast<MockedNow *>(*running));
    *running = nullptr;
}

// The host's error report runs for the frame of the call that raised it; what it reads of the
// clock (the time of the log line) is the real time.
void *report_on_real_clock() noexcept
{
    return swap_mocked_now(nullptr);
}

void report_done(void *installed) noexcept
{
    swap_mocked_now(static_cast<MockedNow *>(installed));
}

}  // namespace

bool keep_installed_instants() noexcept
{
    compat::wrap_error_cb(report_on_real_clock, report_done);
    return compat::keep_per_fiber(swap_at_fiber_switch);
}

void stop_keeping_installed_instants() noexcept
{
    compat::unwrap_error_cb();
}

void forget_installed_instants() noexcept
{
    swap_mocked_now(nullptr);
}

}  // namespace warpkit
