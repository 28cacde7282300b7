// SPDX-License-Identifier: BSD-3-Clause
// Reading and writing a shared clock's state file, with the checks that keep a follower to files
// only its trusted owners can write (docs/shared-clock.md). Plain C++: no engine headers.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "src/native/shared_state.h"

namespace warpkit {

// Why a file is refused; each is reported once per process.
enum SharedRefusal : uint32_t {
    REFUSED_NONE = 0,
    REFUSED_RELATIVE_PATH,
    REFUSED_SYMLINK,
    REFUSED_NOT_REGULAR,
    REFUSED_CANNOT_OPEN,
    REFUSED_UNTRUSTED_OWNER,
    REFUSED_WRITABLE_BY_OTHERS,
    REFUSED_FOLDER_MISSING,
    REFUSED_FOLDER_UNTRUSTED_OWNER,
    REFUSED_FOLDER_WRITABLE,
    REFUSED_NOT_A_STATE,
    REFUSED_DAMAGED,
    REFUSED_NEWER_VERSION,
    REFUSAL_COUNT,
};

// The words of a warning: "the shared clock file FILE <text>".
const char *refusal_text(SharedRefusal reason) noexcept;

enum SharedStatus : uint32_t {
    STATUS_OFF = 0,  // no file configured
    STATUS_MISSING,  // no file there: the real clock
    STATUS_REFUSED,  // the real clock, for `reason`
    STATUS_FOLLOWED,
};

struct SharedRead {
    SharedStatus status = STATUS_MISSING;
    SharedRefusal reason = REFUSED_NONE;
    SharedState state;  // real unless followed
};

// Who may own the file and its folder besides root.
struct TrustedOwners {
    bool has_extra = false;
    uid_t extra = 0;
    bool trust_self = false;  // the process's own effective uid too (the CLI's developer)
};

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

// Reads the file whole into a validated state, checking the path, the open descriptor and the
// folder. Never maps the file. `identity`, when given, receives what was read.
SharedRead read_shared_file(const char *path, const TrustedOwners &owners,
                            FileIdentity *identity = nullptr) noexcept;

// Whether the file still looks as `identity` says, to the process as it runs now.
bool unchanged_since(const char *path, const FileIdentity &identity) noexcept;

// A change of state: from the state before (as read under the writers' lock) to the one to write.
// False leaves the file as it is.
using SharedChange = bool (*)(const SharedRead &before, SharedState *after, void *context);

struct WriteOutcome {
    bool written = false;
    SharedRefusal refused = REFUSED_NONE;  // the file or its folder is one followers would refuse
    bool declined = false;                 // the change said no
    const char *failed_step = nullptr;     // else what failed, with errno in `error`
    int error = 0;
    SharedState state;                     // what was written
};

// Under an exclusive flock() of "FILE.lock": reads the state, applies `change`, writes the result
// (generation + 1) to a temporary file in the same folder with mode 0644 and renames it over the
// file.
WriteOutcome update_shared_file(const char *path, const TrustedOwners &owners, SharedChange change,
                                void *context) noexcept;

}  // namespace warpkit
