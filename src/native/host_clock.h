// SPDX-License-Identifier: BSD-3-Clause
// The host's own readers of the real clock, and its sleeps, answering at a mocked instant while
// the module asks.
//
// The module points the clock and sleep imports (gettimeofday, time, clock_gettime, nanosleep,
// usleep, sleep) of the objects that hold the host's date and time functions at its own stand-ins.
// Those pass every call through to the C library, except the calls made for a call the module is
// running at a mocked "now": a handler of the host runs with `MockedNow` installed, and whatever
// it asks of the clock on behalf of that call's frame is that instant; what it sleeps, the
// module's sleeper decides. Nested calls (a script's error handler that runs meanwhile) have frames
// of their own and see the real clock. Plain C++: no engine headers.
#pragma once

#include <sys/time.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "src/native/timeval.h"

namespace warpkit {

struct WaitPolicy;  // src/native/waits.h

struct MockedNow {
    TimeValue instant;         // what the realtime clock reads
    int64_t monotonic_ns = 0;  // what the monotonic clock reads, when has_monotonic
    bool has_monotonic = false;
    const void *frame;           // the call the instant is for
    const void *const *current;  // where the engine keeps the frame that runs now
    MockedNow *outer;            // the instant installed before this one, on this C stack
    // The sleeps the call asks for, or null to sleep for real. Like nanosleep(): 0, or -1 with
    // errno EINTR and the time left in `rem`. It may move `instant` and `monotonic_ns` on.
    int (*sleep_for)(MockedNow *now, const struct timespec *req, struct timespec *rem) = nullptr;
    // How the call's waits for I/O (select()) follow the clock, or null to wait for real.
    const WaitPolicy *waits = nullptr;
};

// The instant installed for the call that runs now on this thread, or null.
MockedNow *mocked_now_of_running_call() noexcept;

namespace installed_instants {
// Until the first mocked call no thread pays more than one relaxed load per clock read.
extern std::atomic<bool> ever_mocked;
// The instants installed on the C stack that runs now, innermost first. With the C library's
// dynamic linker, in its static block, as the engine's own thread-locals are: one load to reach.
#if defined(__GLIBC__)
#define WARPKIT_STATIC_TLS __attribute__((tls_model("initial-exec")))
#else
#define WARPKIT_STATIC_TLS
#endif
extern __thread MockedNow *installed WARPKIT_STATIC_TLS;
}  // namespace installed_instants

// Installs `now` on the C stack that runs now; remove it before it goes out of scope, on every
// path. Removal takes it out wherever it is in the list, and ignores one that is not there.
inline void install_mocked_now(MockedNow *now) noexcept
{
    if (!installed_instants::ever_mocked.load(std::memory_order_relaxed)) {
        installed_instants::ever_mocked.store(true, std::memory_order_relaxed);
    }
    MockedNow **head = &installed_instants::installed;
    now->outer = *head;
    *head = now;
}
void remove_inner_mocked_now(const MockedNow *now) noexcept;
inline void remove_mocked_now(const MockedNow *now) noexcept
{
    MockedNow **head = &installed_instants::installed;
    if (__builtin_expect(*head == now, 1)) {
        *head = now->outer;
        return;
    }
    remove_inner_mocked_now(now);
}

// The instants installed on the C stack that runs now, as one list. An engine that runs code on C
// stacks of its own (fibers) keeps each stack's list with it: at every switch this takes the list
// of the stack that stops, returned, and puts in the one of the stack that runs. Swapping in null
// leaves nothing installed (at a request's start and end, and while the host reports an error).
MockedNow *swap_mocked_now(MockedNow *running) noexcept;

// Redirects the clock and sleep imports of the object that contains `address` (a host handler).
// Returns the number of imports redirected; 0 when the object reads the clock some other way or
// is the module itself. The first object redirected is taken for the host's own: a slot of it
// already bound to another object's function (a clock hooked in before the module) is what the
// real clock is from then on.
size_t redirect_host_clock(const void *address) noexcept;
// The same for every loaded object whose file name contains `name` (a library the host calls
// into, such as ICU); returns the number of imports redirected.
size_t redirect_library_clock(const char *name) noexcept;
// A read-only view of what is redirected, for the module's information page: each object whose
// imports point at the stand-ins, its file name as the dynamic linker knows it (empty for the
// main program on some systems) and how many of its imports. Returns how many were written.
struct RedirectedObject {
    const void *base;
    const char *file;
    size_t imports;
};
size_t redirected_objects(RedirectedObject *out, size_t capacity) noexcept;

// Puts every redirected import back; the module's stand-ins must not outlive the module.
void restore_host_clock() noexcept;

// The real clock and sleep, as the host reaches them: what its own import slots held, or else the
// first definition in the process's global scope, so a clock preloaded ahead of the C library
// (libfaketime) stays in force for the module's own reads too.
int real_gettimeofday(struct timeval *tv) noexcept;
time_t real_time() noexcept;
int real_clock_gettime(clockid_t id, struct timespec *ts) noexcept;
// The monotonic clock, in nanoseconds.
int64_t real_monotonic_ns() noexcept;
// The sleep, for the time asked (like nanosleep()).
int real_nanosleep(const struct timespec *req, struct timespec *rem) noexcept;

}  // namespace warpkit
