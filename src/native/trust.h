// SPDX-License-Identifier: BSD-3-Clause
// Who a shared clock's state file and its folders may belong to, as OpenSSH's StrictModes has it:
// a follower takes a file only where none but root and its trusted owners could have written it,
// nor replaced it, nor any folder of its real path up to /. Plain C++: no engine headers.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include "src/native/shared_refusal.h"

namespace warpkit {

// Root, always; `extra` when set (warpkit.shared_clock_owner); the process's own effective uid only
// with `trust_self`: set where the process is its user's own tool (the CLI, the built-in server),
// never in a web SAPI, whose requests would otherwise write what all its workers follow.
struct TrustedOwners {
    bool has_extra = false;
    uid_t extra = 0;
    bool trust_self = false;
};

bool trusts(const TrustedOwners &owners, uid_t uid) noexcept;

inline bool writable_by_others(mode_t mode) noexcept
{
    return (mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Checks `folder` (absolute) by its real path and every folder above it up to /: each owned by a
// trusted owner and writable by no one else, sticky or not (so /tmp is refused). The real path goes
// to `real` (PATH_MAX bytes). REFUSED_NONE, or the refusal with the folder that failed in `detail`.
SharedRefusal check_folder_chain(const char *folder, const TrustedOwners &owners, char *real,
                                 RefusalDetail *detail) noexcept;

}  // namespace warpkit
