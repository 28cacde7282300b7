// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/request_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "src/native/trust.h"

namespace warpkit {

namespace {

// The result is false on each call, so a caller can fill the message and fail in one statement.
// The four texts are joined with no separators, which is why a text that a path follows ends in a
// blank. A message longer than `room` is cut, still terminated.
bool refuse(char *message, size_t room, const char *path, const char *why, const char *fix = "",
            const char *fix_path = "") noexcept
{
    std::snprintf(message, room, "the request clock key file %s %s%s%s", path, why, fix, fix_path);
    return false;
}

}  // namespace

bool read_request_key(const char *path, RequestKey *key, char *message, size_t room) noexcept
{
    key->length = 0;
    if (path[0] != '/') {
        return refuse(message, room, path, "is not an absolute path: name it from the root, /");
    }
    // O_NOFOLLOW turns a link in the last part of the path into ELOOP; the folders above it are
    // checked further down. O_NONBLOCK keeps a FIFO from holding up the open before S_ISREG can
    // refuse it.
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP) {
            return refuse(message, room, path, "is a symbolic link: name the file it points to");
        }
        char why[256];
        std::snprintf(why, sizeof why, "cannot be opened (%s): ", std::strerror(errno));
        return refuse(message, room, path, why,
                      "let the user that starts the server read it, as root or that user: ", path);
    }
    struct stat st;
    // Asks the open descriptor, not the path, so the checks hold for the very file read below even
    // if the name is moved meanwhile.
    const bool stated = fstat(fd, &st) == 0;
    bool ok = false;
    if (!stated || !S_ISREG(st.st_mode)) {
        refuse(message, room, path, "is not a regular file: name another file");
    } else if (st.st_uid != 0 && st.st_uid != geteuid()) {
        refuse(message, room, path,
               "belongs to another user than root or the one that starts the server: chown root ",
               path);
    } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // One bit for group or others is enough, execute included: 0640 leaves 040 and is refused,
        // 0600 and 0400 leave 0.
        refuse(message, room, path, "can be read or written by group or others: chmod 0600 ", path);
    } else if (st.st_size < static_cast<off_t>(kKeyMin) ||
               st.st_size > static_cast<off_t>(kKeyMax)) {
        // The sizes are spelled out here, so they must change together with kKeyMin and kKeyMax.
        refuse(message, room, path,
               "must hold 32 to 4096 bytes: head -c 32 /dev/urandom > FILE makes one; ", path);
    } else {
        ssize_t got = 0;
        size_t have = 0;
        // read() may return less than asked, so this goes on until the buffer is full, the file
        // ends (0) or an error comes (-1). The count is compared with kKeyMin again because the
        // file may have shrunk since fstat().
        while (have < kKeyMax && (got = read(fd, key->bytes + have, kKeyMax - have)) > 0) {
            have += static_cast<size_t>(got);
        }
        if (got < 0 || have < kKeyMin) {
            refuse(message, room, path, "could not be read whole: ", path);
        } else {
            key->length = have;
            ok = true;
        }
    }
    close(fd);
    if (!ok) {
        return false;
    }
    // Who could replace the file could have planted a key of their own.
    char folder[PATH_MAX];
    std::snprintf(folder, sizeof folder, "%s", path);
    char *slash = std::strrchr(folder, '/');
    // "/etc/warpkit/key" becomes "/etc/warpkit", while "/key" keeps its slash and becomes "/". The
    // slash is there because the path was checked to be absolute.
    slash[slash == folder ? 1 : 0] = '\0';
    TrustedOwners owners;
    owners.trust_self = true;
    char real[PATH_MAX];
    RefusalDetail detail;
    if (check_folder_chain(folder, owners, real, &detail) != REFUSED_NONE) {
        key->length = 0;
        // The key was already loaded when its folder failed, so its bytes are wiped along with the
        // length.
        std::memset(key->bytes, 0, sizeof key->bytes);
        return refuse(message, room, path, "is in a folder another user could write or own, ",
                      detail.path,
                      ": keep it in a folder only root or the user that starts the server can "
                      "write (install -d -m 0700 /etc/warpkit)");
    }
    return true;
}

}  // namespace warpkit
