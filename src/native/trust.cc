// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/trust.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace warpkit {

namespace {

// Decides whether anyone but the trusted owners could alter a folder, by walking its resolved path
// up to /. The first folder that fails ends the walk, and the caller's detail then holds that path
// with either the errno or the owner and mode. The real path is written before the walk, so it is
// filled even when a later check refuses.
SharedRefusal failed(SharedRefusal reason, const char *path, const struct stat *st,
                     RefusalDetail *detail) noexcept
{
    // Saved first, since snprintf may change errno.
    const int error = errno;
    *detail = RefusalDetail{};
    std::snprintf(detail->path, sizeof detail->path, "%s", path);
    if (st) {
        detail->uid = st->st_uid;
        detail->mode = st->st_mode;
    } else {
        detail->error = error;
    }
    return reason;
}

}  // namespace

bool trusts(const TrustedOwners &owners, uid_t uid) noexcept
{
    return uid == 0 || (owners.has_extra && uid == owners.extra) ||
           (owners.trust_self && uid == geteuid());
}

SharedRefusal check_folder_chain(const char *folder, const TrustedOwners &owners, char *real,
                                 RefusalDetail *detail) noexcept
{
    if (!realpath(folder, real)) {
        return failed(REFUSED_FOLDER_MISSING, folder, nullptr, detail);
    }
    char at[PATH_MAX];
    // The loop shortens this copy, leaving the full path in `real`.
    std::strcpy(at, real);
    for (;;) {
        // The real path has no links left; one that appears meanwhile is no folder to trust.
        struct stat st;
        if (lstat(at, &st) != 0) {
            return failed(REFUSED_FOLDER_MISSING, at, nullptr, detail);
        }
        if (!S_ISDIR(st.st_mode)) {
            // lstat succeeded, so errno is set by hand for failed() to record.
            errno = ENOTDIR;
            return failed(REFUSED_FOLDER_MISSING, at, nullptr, detail);
        }
        if (!trusts(owners, st.st_uid)) {
            return failed(REFUSED_FOLDER_UNTRUSTED_OWNER, at, &st, detail);
        }
        // Sticky or not: in a sticky folder anyone may still create the file while it is missing.
        if (writable_by_others(st.st_mode)) {
            return failed(REFUSED_FOLDER_WRITABLE, at, &st, detail);
        }
        char *slash = std::strrchr(at, '/');
        // /srv/app is cut to /srv, whose only slash is the leading one; keeping that slash leaves
        // /, which is checked too before the walk succeeds.
        if (slash == at) {
            if (at[1] == '\0') {
                return REFUSED_NONE;
            }
            at[1] = '\0';
        } else {
            *slash = '\0';
        }
    }
}

}  // namespace warpkit
