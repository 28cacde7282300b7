// SPDX-License-Identifier: BSD-3-Clause
// Why a shared clock's state file is refused, and the messages that say what to do about it, for
// the follower's log and the controls' warnings alike. Plain C++: no engine headers.
#pragma once

#include <sys/types.h>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace warpkit {

// Why a file is refused; each is reported once per process (one bit each: at most 32).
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
    // Writers only: the writers' lock FILE.lock is not one only a controller can open.
    REFUSED_LOCK_UNTRUSTED_OWNER,
    REFUSED_LOCK_NOT_REGULAR,
    REFUSED_LOCK_OPEN_TO_OTHERS,
    REFUSAL_COUNT,
};
static_assert(REFUSAL_COUNT <= 32, "the follower keeps one bit per refusal");

// The short words of a refusal: "the shared clock file FILE <text>" (phpinfo, the state array).
const char *refusal_text(SharedRefusal reason) noexcept;

// What failed, for the message that says the fix: the file, the folder of its real path or the
// lock that was refused, and that path's owner and mode as found (or the errno that kept it from
// being checked).
struct RefusalDetail {
    uid_t uid = 0;
    mode_t mode = 0;
    int error = 0;
    char path[PATH_MAX] = "";  // empty when the refusal concerns no path of its own
};

// Room enough for any message below.
constexpr size_t kRefusalMessageRoom = 3 * PATH_MAX + 512;

// The whole message, starting "the shared clock file FILE ...", with what failed and the fix:
// "the shared clock file /srv/w/clock has an untrusted owner, alice (uid 1000): chown root
// /srv/w/clock, or set warpkit.shared_clock_owner=alice". Owners are named by getpwuid_r() (the
// uid alone where there is no name). Cut to `room`; returns `out`.
const char *describe_refusal(const char *file, SharedRefusal reason, const RefusalDetail &detail,
                             char *out, size_t room) noexcept;

}  // namespace warpkit
