// The host's own readers of the real clock, answering at a mocked instant while the module asks.
//
// The module points the gettimeofday() and time() imports of the objects that hold the host's date
// functions at its own readers. Those pass every read through to the C library, except the reads
// made for a call the module is running at a mocked "now": a handler of the host runs with
// `MockedNow` installed, and whatever it asks of the clock on behalf of that call's frame is that
// instant. Nested calls (a script's error handler that runs meanwhile) have frames of their own
// and see the real clock. Plain C++: no engine headers.
#pragma once

#include <cstddef>

#include "src/clock/timeval.h"

namespace warpkit {

struct MockedNow {
    warpkit_timeval instant;
    const void *frame;           // the call the instant is for
    const void *const *current;  // where the engine keeps the frame that runs now
    const MockedNow *outer;      // the instant installed before this one, on this thread
};

// Installs `now` for this thread; remove it before it goes out of scope, on every path.
void install_mocked_now(MockedNow *now) noexcept;
void remove_mocked_now(const MockedNow *now) noexcept;

// Redirects the clock imports of the object that contains `address` (a host handler). Returns the
// number of imports redirected; 0 when the object reads the clock some other way or is the
// module itself.
size_t redirect_host_clock(const void *address) noexcept;
// Puts every redirected import back; the module's readers must not outlive the module.
void restore_host_clock() noexcept;

}  // namespace warpkit
