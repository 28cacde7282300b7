// SPDX-License-Identifier: BSD-3-Clause
// The host's waits for I/O (select()) while a call runs on a mocked clock: the real wait is cut
// to what the clock's policy allows, and a wait that ends with nothing ready moves the mocked
// clock on by all the time it asked for. Plain C++: no engine headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "src/native/host_clock.h"

namespace warpkit {

struct WaitPolicy {
    // The real time a wait of `asked` (the whole timeout, however long) may take at most.
    int64_t (*real_wait_us)(MockedNow *now, const TimeValue &asked);
    // After the real wait; `timed_out` when nothing became ready. Moves now->instant on with
    // the clock.
    void (*waited)(MockedNow *now, const TimeValue &asked, bool timed_out);
};

// Redirects the select() imports of the object that contains `address` (a host handler) to the
// module's stand-in; returns how many it redirected.
size_t redirect_host_waits(const void *address) noexcept;
// Puts them back.
void restore_host_waits() noexcept;

}  // namespace warpkit
