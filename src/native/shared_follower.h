// SPDX-License-Identifier: BSD-3-Clause
// A process following a shared clock's state file: a process-wide copy of the state, refreshed by
// one refresher thread per process every 5 ms (or, where none runs, by the readers themselves
// every 4 ms of the coarse monotonic clock) and at every request start, and read by any thread
// without a system call and without ever mixing two states. Plain C++: no engine headers.
#pragma once

#include <atomic>
#include <cstdint>

#include "src/native/shared_file.h"

namespace warpkit {

// The one word every clock reader looks at first: zero is the real clock, nothing more to look at.
// The low bits count the threads whose request mocked its own clock; the high bits say what the
// shared clock asks of the readers.
extern std::atomic<uint32_t> clock_attention;
constexpr uint32_t kSharedMocked = 1u << 31;  // the followed state is frozen or travelling
constexpr uint32_t kSharedPoll = 1u << 30;    // no refresher thread: readers look themselves
constexpr uint32_t kSharedReport = 1u << 29;  // a refusal waits to be reported
constexpr uint32_t kMockedThreads = kSharedReport - 1;

struct SharedSnapshot {
    SharedStatus status = STATUS_OFF;
    SharedRefusal reason = REFUSED_NONE;
    SharedState state;         // an expired state shows here as real
    bool expired = false;
    uint64_t publication = 0;  // changes whenever the copy changes
};

// At startup: the file to follow (null or empty: none) and its trusted owners. Once per process.
void follow_shared_file(const char *path, const TrustedOwners &owners) noexcept;

// Whether a file is followed; fixed at startup, and read on hot paths.
extern bool shared_file_followed;
inline bool following_shared_file() noexcept
{
    return shared_file_followed;
}
const char *followed_file() noexcept;

// A request starts: the file is looked at now, and a refresher thread started where none runs.
void check_shared_file_now() noexcept;
// Ends the refresher thread and stops following; before the module is unloaded.
void stop_following() noexcept;

// For readers while kSharedPoll is set: refreshes when 4 ms have passed; the attention word after.
uint32_t poll_shared_file() noexcept;

// A consistent copy of the state the process follows.
void read_snapshot(SharedSnapshot *out) noexcept;
uint64_t snapshot_publication() noexcept;
// The readers' copy: the followed state when it is frozen or travelling (true), consistently;
// With `version`, the copy's
// version the state was read at (always even).
bool read_mocked_state(SharedState *out, uint64_t *version = nullptr) noexcept;

// The copy's sequence lock: odd while a refresher writes it, one more at every start and end of a
// write. A state read at an even version is still the copy's state while the version is unchanged,
// so a reader that kept what it read needs only this one load to know it may answer from it.
extern std::atomic<uint64_t> shared_copy_sequence;
inline uint64_t shared_copy_version() noexcept
{
    return shared_copy_sequence.load(std::memory_order_acquire);
}

// The refusals not reported yet, one bit per SharedRefusal; each comes once per process.
uint32_t take_unreported_refusals() noexcept;

bool refresher_running() noexcept;

}  // namespace warpkit
