// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace warpkit {

namespace {

bool trusted(uid_t owner, const TrustedOwners &owners) noexcept
{
    return owner == 0 || (owners.trust_self && owner == geteuid()) ||
           (owners.has_extra && owner == owners.extra);
}

bool writable_by_others(mode_t mode) noexcept
{
    return (mode & (S_IWGRP | S_IWOTH)) != 0;
}

int64_t ns_of(const struct timespec &t) noexcept
{
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void note_identity(FileIdentity *identity, const struct stat *st) noexcept
{
    if (!identity) {
        return;
    }
    *identity = FileIdentity{};
    identity->known = true;
    identity->checked_as = geteuid();
    if (!st) {
        return;
    }
    identity->exists = true;
    identity->dev = st->st_dev;
    identity->ino = st->st_ino;
    identity->size = st->st_size;
    identity->mode = st->st_mode;
    identity->uid = st->st_uid;
    identity->mtime_ns = ns_of(st->st_mtim);
    identity->ctime_ns = ns_of(st->st_ctim);
}

// The folder part of an absolute path ("/" for a file at the root); false when it does not fit.
bool folder_of(const char *path, char *out, size_t room) noexcept
{
    const char *slash = std::strrchr(path, '/');
    const size_t length = slash == path ? 1 : static_cast<size_t>(slash - path);
    if (length >= room) {
        return false;
    }
    std::memcpy(out, path, length);
    out[length] = '\0';
    return true;
}

SharedRead refused(SharedRefusal reason) noexcept
{
    SharedRead read;
    read.status = STATUS_REFUSED;
    read.reason = reason;
    return read;
}

SharedRefusal check_folder(const char *path, const TrustedOwners &owners) noexcept
{
    char folder[PATH_MAX];
    struct stat st;
    if (!folder_of(path, folder, sizeof folder) || stat(folder, &st) != 0 || !S_ISDIR(st.st_mode)) {
        return REFUSED_FOLDER_MISSING;
    }
    if (!trusted(st.st_uid, owners)) {
        return REFUSED_FOLDER_UNTRUSTED_OWNER;
    }
    // In a sticky folder (/tmp) no one else may replace or remove the file.
    if (writable_by_others(st.st_mode) && (st.st_mode & S_ISVTX) == 0) {
        return REFUSED_FOLDER_WRITABLE;
    }
    return REFUSED_NONE;
}

// Reads up to `room` bytes from the start; the count read, or -1.
ssize_t read_whole(int fd, unsigned char *buffer, size_t room) noexcept
{
    size_t total = 0;
    while (total < room) {
        const ssize_t got = pread(fd, buffer + total, room - total, static_cast<off_t>(total));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(total);
}

SharedRead read_open_file(int fd, const char *path, const TrustedOwners &owners,
                          FileIdentity *identity) noexcept
{
    struct stat st;
    if (fstat(fd, &st) != 0) {
        note_identity(identity, nullptr);
        return refused(REFUSED_CANNOT_OPEN);
    }
    note_identity(identity, &st);
    if (!S_ISREG(st.st_mode)) {
        return refused(REFUSED_NOT_REGULAR);
    }
    if (!trusted(st.st_uid, owners)) {
        return refused(REFUSED_UNTRUSTED_OWNER);
    }
    if (writable_by_others(st.st_mode)) {
        return refused(REFUSED_WRITABLE_BY_OTHERS);
    }
    const SharedRefusal folder = check_folder(path, owners);
    if (folder != REFUSED_NONE) {
        return refused(folder);
    }
    // One byte more than a record: a longer file is not a record either.
    unsigned char buffer[kSharedRecordMax + 1];
    const ssize_t size = read_whole(fd, buffer, sizeof buffer);
    if (size < 0) {
        return refused(REFUSED_CANNOT_OPEN);
    }
    SharedRead read;
    switch (decode_shared_record(buffer, static_cast<size_t>(size), &read.state)) {
        case RecordCheck::OK:
            read.status = STATUS_FOLLOWED;
            return read;
        case RecordCheck::NOT_A_STATE:
            return refused(REFUSED_NOT_A_STATE);
        case RecordCheck::NEWER_VERSION:
            return refused(REFUSED_NEWER_VERSION);
        default:
            return refused(REFUSED_DAMAGED);
    }
}

int open_lock(const char *path) noexcept
{
    char lock[PATH_MAX];
    if (std::snprintf(lock, sizeof lock, "%s.lock", path) >= static_cast<int>(sizeof lock)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    int fd = open(lock, O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && errno == EACCES) {
        fd = open(lock, O_RDONLY | flags);  // another trusted owner's lock: flock() needs no write
    }
    return fd;
}

bool write_all(int fd, const unsigned char *data, size_t size) noexcept
{
    size_t done = 0;
    while (done < size) {
        const ssize_t put = write(fd, data + done, size - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes the record to a new file beside `path` and renames it over; false with errno and the
// step that failed.
bool replace_file(const char *path, const unsigned char *record, size_t size, const char **step) noexcept
{
    char folder[PATH_MAX];
    char temporary[PATH_MAX];
    const char *base = std::strrchr(path, '/') + 1;
    if (!folder_of(path, folder, sizeof folder) ||
        std::snprintf(temporary, sizeof temporary, "%s/.%s.XXXXXX",
                      std::strcmp(folder, "/") == 0 ? "" : folder, base) >= static_cast<int>(sizeof temporary)) {
        *step = "name a temporary file";
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) {
        *step = "create a temporary file";
        return false;
    }
    bool ok = fchmod(fd, 0644) == 0;
    *step = "write the temporary file";
    ok = ok && write_all(fd, record, size);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary, path) != 0) {
        *step = "rename the temporary file over the state file";
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary);
        errno = error;
    }
    return ok;
}

}  // namespace

const char *refusal_text(SharedRefusal reason) noexcept
{
    switch (reason) {
        case REFUSED_RELATIVE_PATH: return "is not an absolute path";
        case REFUSED_SYMLINK: return "is a symbolic link";
        case REFUSED_NOT_REGULAR: return "is not a regular file";
        case REFUSED_CANNOT_OPEN: return "cannot be opened or read";
        case REFUSED_UNTRUSTED_OWNER: return "has an untrusted owner";
        case REFUSED_WRITABLE_BY_OTHERS: return "is writable by group or others";
        case REFUSED_FOLDER_MISSING: return "is in a folder that cannot be checked";
        case REFUSED_FOLDER_UNTRUSTED_OWNER: return "is in a folder with an untrusted owner";
        case REFUSED_FOLDER_WRITABLE: return "is in a folder writable by group or others";
        case REFUSED_NOT_A_STATE: return "is not a state file";
        case REFUSED_DAMAGED: return "is damaged or truncated";
        case REFUSED_NEWER_VERSION: return "has a newer format version";
        default: return "is refused";
    }
}

SharedRead read_shared_file(const char *path, const TrustedOwners &owners,
                            FileIdentity *identity) noexcept
{
    if (!path || path[0] != '/') {
        note_identity(identity, nullptr);
        return refused(REFUSED_RELATIVE_PATH);
    }
    // Non-blocking, so a FIFO put there cannot hold the reader.
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        const bool seen = lstat(path, &st) == 0;
        note_identity(identity, seen ? &st : nullptr);
        if (error == ENOENT || error == ENOTDIR) {
            return SharedRead{};
        }
        return refused(error == ELOOP || (seen && S_ISLNK(st.st_mode)) ? REFUSED_SYMLINK
                                                                       : REFUSED_CANNOT_OPEN);
    }
    const SharedRead read = read_open_file(fd, path, owners, identity);
    close(fd);
    return read;
}

bool unchanged_since(const char *path, const FileIdentity &identity) noexcept
{
    if (!identity.known || identity.checked_as != geteuid()) {
        return false;
    }
    struct stat st;
    if (lstat(path, &st) != 0) {
        return !identity.exists && (errno == ENOENT || errno == ENOTDIR);
    }
    return identity.exists && st.st_dev == identity.dev && st.st_ino == identity.ino &&
           st.st_size == identity.size && st.st_mode == identity.mode &&
           st.st_uid == identity.uid && ns_of(st.st_mtim) == identity.mtime_ns &&
           ns_of(st.st_ctim) == identity.ctime_ns;
}

WriteOutcome update_shared_file(const char *path, const TrustedOwners &owners, SharedChange change,
                                void *context) noexcept
{
    WriteOutcome outcome;
    if (!path || path[0] != '/') {
        outcome.refused = REFUSED_RELATIVE_PATH;
        return outcome;
    }
    const int lock = open_lock(path);
    if (lock < 0) {
        outcome.failed_step = "open the lock file";
        outcome.error = errno;
        return outcome;
    }
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            outcome.failed_step = "lock the lock file";
            outcome.error = errno;
            close(lock);
            return outcome;
        }
    }
    const SharedRead before = read_shared_file(path, owners);
    // A damaged state is replaced; anything else followers would refuse (another kind of file
    // among them) is left alone.
    if (before.status == STATUS_REFUSED && before.reason != REFUSED_DAMAGED) {
        outcome.refused = before.reason;
    } else if (!change(before, &outcome.state, context)) {
        outcome.declined = true;
    } else {
        outcome.state.generation =
            before.status == STATUS_FOLLOWED ? before.state.generation + 1 : 1;
        unsigned char record[kSharedRecordMax];
        const size_t size = encode_shared_record(outcome.state, record);
        outcome.written = replace_file(path, record, size, &outcome.failed_step);
        if (outcome.written) {
            outcome.failed_step = nullptr;
        } else {
            outcome.error = errno;
        }
    }
    close(lock);  // releases the lock
    return outcome;
}

}  // namespace warpkit
