// SPDX-License-Identifier: BSD-3-Clause
// Reading and writing a shared clock's state file, with the checks that keep a follower to files
// only its trusted owners can write (trust.h, docs/shared-clock.md). Plain C++: no engine headers.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "src/native/shared_refusal.h"
#include "src/native/shared_state.h"
#include "src/native/trust.h"

namespace warpkit {

enum SharedStatus : uint32_t {
    STATUS_OFF = 0,  // no file configured
    STATUS_MISSING,  // no file there: the real clock
    STATUS_REFUSED,  // the real clock, for `reason`
    STATUS_FOLLOWED,
};

// The status as users read it: "off", "missing", "refused", "followed".
const char *status_name(SharedStatus status) noexcept;

// About 4 KB with its detail: copied once per read of the file, never on a clock reader's path.
struct SharedRead {
    SharedStatus status = STATUS_MISSING;
    SharedRefusal reason = REFUSED_NONE;
    SharedState state;     // real unless followed
    RefusalDetail detail;  // when refused: the path that failed, its owner and mode, or the errno
};

// The message that says the fix, for a refused read (see shared_refusal.h).
inline const char *describe_refusal(const char *file, const SharedRead &read, char *out,
                                    size_t room) noexcept
{
    return describe_refusal(file, read.reason, read.detail, out, room);
}

// What the file looked like when it was last read: a request start compares it to a fresh
// lstat() and reads the file again only when something differs.
struct FileIdentity {
    bool known = false;
    bool exists = false;
    uid_t checked_as = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    mode_t mode = 0;
    uid_t uid = 0;
    int64_t mtime_ns = 0;
    int64_t ctime_ns = 0;
};

// Reads the file whole into a validated state, by the trust rule: every folder of the real path of
// its folder up to / owned by a trusted owner and writable by no one else (check_folder_chain());
// then the file, opened in that real folder without following a link, a regular file of a trusted
// owner that group and others cannot write. The folders come first: a file still missing in a
// folder that fails is refused for it (told before anyone writes there); a missing file in folders
// that pass, or a missing folder, is STATUS_MISSING. Never maps the file. `identity`, when given,
// receives what the file looked like.
SharedRead read_shared_file(const char *path, const TrustedOwners &owners,
                            FileIdentity *identity = nullptr) noexcept;

// Whether the file still looks as `identity` says, to the process as it runs now. One lstat() of
// the file: the folders are walked only when the file is read anew.
bool unchanged_since(const char *path, const FileIdentity &identity) noexcept;

// A change of state: from the state before (as read under the writers' lock) to the one to write.
// False leaves the file as it is.
using SharedChange = bool (*)(const SharedRead &before, SharedState *after, void *context);

// How long a writer waits for the writers' lock before it gives up.
constexpr int kSharedLockWaitMs = 2000;

struct WriteOutcome {
    bool written = false;
    SharedRefusal refused = REFUSED_NONE;  // the file, its folders or the lock are refused
    bool declined = false;                 // the change said no
    const char *failed_step = nullptr;     // else what failed, with errno in `error`
    int error = 0;                         // EWOULDBLOCK: the lock stayed taken for `waited_ms`
    int waited_ms = 0;
    RefusalDetail detail;  // with `refused`, what failed; with a step of the lock's,
                           // the lock's path
    SharedState state;     // what was written
};

// Writes a change as a controller. Before it creates anything (so a refused write leaves no file
// and no lock behind): the file's folders must pass the check followers make, with the writer's
// trust (root, the configured owner and, always, the writer's own uid), and a file already there
// must be a regular file group and others cannot write that holds a state (or a damaged one, which
// is replaced); its owner is not asked, the write replaces it. Then, under the writers' lock
// "FILE.lock" in the file's real folder (created mode 0600; one found there is refused unless it
// is a regular file of a trusted owner that only its owner may open; taken with flock(), waiting
// at most `lock_wait_ms`, then failing with EWOULDBLOCK), reads the state again, applies `change`,
// and writes the result (generation + 1) to a temporary file in the same folder with mode 0644,
// renamed over the file. A lock root creates in another owner's folder is given to that owner, who
// may write there too.
WriteOutcome update_shared_file(const char *path, const TrustedOwners &owners, SharedChange change,
                                void *context, int lock_wait_ms = kSharedLockWaitMs) noexcept;

// The message for a write that was refused or failed, starting "the shared clock file FILE": the
// refusal's as describe_refusal() gives it, or the step that failed and why ("... could not lock
// the lock file FILE.lock: another controller holds it (waited 2 s)"). Returns `out`.
const char *describe_write_failure(const char *file, const WriteOutcome &outcome, char *out,
                                   size_t room) noexcept;

}  // namespace warpkit
