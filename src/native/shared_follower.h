// SPDX-License-Identifier: BSD-3-Clause
// A process following shared clocks' state files: for each file followed (a server may follow
// several, one per pool or virtual host), a process-wide copy of its state, refreshed by one
// refresher thread per process every 5 ms (or, where none runs, by the readers themselves every
// 4 ms of the coarse monotonic clock) and at every request start, and read by any thread without
// a system call and without ever mixing two states. Plain C++: no engine headers.
#pragma once

#include <atomic>
#include <cstdint>

#include "src/native/shared_file.h"

namespace warpkit {

// The one word every clock reader looks at first: zero is the real clock, nothing more to look at.
// The low bits count the threads whose request mocked its own clock; the high bits say what the
// shared clocks ask of the readers.
extern std::atomic<uint32_t> clock_attention;
constexpr uint32_t kSharedMocked = 1u << 31;  // a followed state is frozen or travelling
constexpr uint32_t kSharedPoll = 1u << 30;    // no refresher thread: readers look themselves
constexpr uint32_t kSharedReport = 1u << 29;  // a refusal waits to be reported
constexpr uint32_t kMockedThreads = kSharedReport - 1;

// How many files one process follows at most.
constexpr int kMaxFollowed = 16;

struct SharedSnapshot {
    SharedStatus status = STATUS_OFF;
    SharedRefusal reason = REFUSED_NONE;
    SharedState state;  // an expired state shows here as real
    bool expired = false;
    uint64_t publication = 0;  // changes whenever the copy changes
};

// The follower of `path` with these trusted owners (`owner_key` names them, as the setting wrote
// them): an index from 0, the same for the same path and key; -1 for no path or a process that
// follows kMaxFollowed files already. Any thread, any time; the file is read at the follower's
// first refresh (a server's parent may run this as root: its workers check as the user they run
// as).
int follow_shared_file(const char *path, const char *owner_key,
                       const TrustedOwners &owners) noexcept;
const char *followed_file(int follower) noexcept;

// A request starts: the file is looked at now, and a refresher thread started where none runs.
void check_shared_file_now(int follower) noexcept;
// Ends the refresher thread and stops following every file; before the module is unloaded.
void stop_following() noexcept;

// For readers while kSharedPoll is set: refreshes when 4 ms have passed; the attention word after.
uint32_t poll_shared_file() noexcept;

// A consistent copy of the state a follower follows.
void read_snapshot(int follower, SharedSnapshot *out) noexcept;
uint64_t snapshot_publication(int follower) noexcept;
// The readers' copy: the followed state when it is frozen or travelling (true), consistently.
// With `version`, the copy's version the state was read at (always even).
bool read_mocked_state(int follower, SharedState *out, uint64_t *version = nullptr) noexcept;

// A follower's copy's sequence lock: odd while a refresher writes it, one more at every start and
// end of a write. A state read at an even version is still the copy's state while the version is
// unchanged, so a reader that kept what it read needs only this one load to know it may answer
// from it. Not following (-1): a version that never changes.
struct alignas(64) CopySequence {
    std::atomic<uint64_t> value{0};
};
extern CopySequence shared_copy_sequences[kMaxFollowed + 1];  // [0]: not following
inline uint64_t shared_copy_version(int follower) noexcept
{
    return shared_copy_sequences[follower + 1].value.load(std::memory_order_acquire);
}

// The refusals not reported yet, one bit per SharedRefusal, of the follower `*follower`; false
// when no follower has any left. Each comes once per process and file.
bool take_unreported_refusals(int *follower, uint32_t *reasons) noexcept;

bool refresher_running() noexcept;

// The message that says the fix for a follower's refusal (describe_refusal()), from the last read
// that was refused for that reason; the short text where none is kept.
const char *describe_follower_refusal(int follower, SharedRefusal reason, char *out,
                                      size_t room) noexcept;

// True once per process (a forked child counts afresh) and follower: the first request to follow
// it says so.
bool first_announcement(int follower) noexcept;

}  // namespace warpkit
