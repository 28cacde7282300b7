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
#include <ctime>

namespace warpkit {

namespace {

// One integer makes file times comparable to the nanosecond: 2 s and 5 ns give 2000000005.
int64_t ns_of(const struct timespec &t) noexcept
{
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Records what a check saw, for unchanged_since(). A null `st` means the check ran but saw no
// file, which is kept as known but not existing. The effective user is stored because the owner
// rules depend on it. A null `identity` means the caller wants no record.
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

void note_identity_of(FileIdentity *identity, const char *path) noexcept
{
    struct stat st;
    note_identity(identity, identity && lstat(path, &st) == 0 ? &st : nullptr);
}

// An absolute path's folder ("/" for a file at the root) and the name in it; false when the
// folder does not fit.
bool split_path(const char *path, char *folder, size_t room, const char **base) noexcept
{
    const char *slash = std::strrchr(path, '/');
    const size_t length = slash == path ? 1 : static_cast<size_t>(slash - path);
    if (length >= room) {
        return false;
    }
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    *base = slash + 1;
    return true;
}

// `name` in the real folder `folder`; false when it does not fit.
bool join(const char *folder, const char *name, const char *suffix, char *out, size_t room) noexcept
{
    const int n = std::snprintf(out, room, "%s/%s%s", std::strcmp(folder, "/") == 0 ? "" : folder,
                                name, suffix);
    return n >= 0 && static_cast<size_t>(n) < room;
}

SharedRead refused(SharedRefusal reason) noexcept
{
    SharedRead read;
    read.status = STATUS_REFUSED;
    read.reason = reason;
    return read;
}

SharedRead refused(SharedRefusal reason, const char *path, const struct stat *st,
                   int error = 0) noexcept
{
    SharedRead read = refused(reason);
    std::snprintf(read.detail.path, sizeof read.detail.path, "%s", path);
    if (st) {
        read.detail.uid = st->st_uid;
        read.detail.mode = st->st_mode;
    }
    read.detail.error = error;
    return read;
}

SharedRead refused(SharedRefusal reason, const RefusalDetail &detail) noexcept
{
    SharedRead read = refused(reason);
    read.detail = detail;
    return read;
}

// The file's own part of the rule; its owner only where `owners` is given.
SharedRefusal check_file(const struct stat &st, const TrustedOwners *owners) noexcept
{
    if (S_ISLNK(st.st_mode)) {
        return REFUSED_SYMLINK;
    }
    if (!S_ISREG(st.st_mode)) {
        return REFUSED_NOT_REGULAR;
    }
    if (owners && !trusts(*owners, st.st_uid)) {
        return REFUSED_UNTRUSTED_OWNER;
    }
    if (writable_by_others(st.st_mode)) {
        return REFUSED_WRITABLE_BY_OTHERS;
    }
    return REFUSED_NONE;
}

// Reads up to `room` bytes from the start; the count read, or -1.
ssize_t read_whole(int fd, unsigned char *buffer, size_t room) noexcept
{
    size_t total = 0;
    while (total < room) {
        // Each read names its own offset, so the descriptor's position does not matter. A short
        // read continues from where it ended, an interrupted one is repeated, and 0 marks the end
        // of the file.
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

SharedRead read_open_file(int fd, const char *file, const TrustedOwners *owners,
                          FileIdentity *identity) noexcept
{
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        note_identity(identity, nullptr);
        return refused(REFUSED_CANNOT_OPEN, file, nullptr, error);
    }
    note_identity(identity, &st);
    const SharedRefusal reason = check_file(st, owners);
    if (reason != REFUSED_NONE) {
        return refused(reason, file, &st);
    }
    // One byte more than a record: a longer file is not a record either.
    unsigned char buffer[kSharedRecordMax + 1];
    const ssize_t size = read_whole(fd, buffer, sizeof buffer);
    if (size < 0) {
        return refused(REFUSED_CANNOT_OPEN, file, nullptr, errno);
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

// Reads `file`, whose folders passed the check: its real folder, so no link in the path can lead
// the open elsewhere than the folders checked.
SharedRead read_in_checked_folder(const char *file, const TrustedOwners *owners,
                                  FileIdentity *identity) noexcept
{
    // Non-blocking, so a FIFO put there cannot hold the reader.
    const int fd = open(file, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        const bool seen = lstat(file, &st) == 0;
        note_identity(identity, seen ? &st : nullptr);
        if (error == ENOENT || error == ENOTDIR) {
            return SharedRead{};
        }
        if (error == ELOOP || (seen && S_ISLNK(st.st_mode))) {
            return refused(REFUSED_SYMLINK, file, seen ? &st : nullptr);
        }
        return refused(REFUSED_CANNOT_OPEN, file, nullptr, error);
    }
    const SharedRead read = read_open_file(fd, file, owners, identity);
    close(fd);
    return read;
}

// Sleeps `us` microseconds, whatever interrupts it.
void sleep_us(int us) noexcept
{
    struct timespec left = {us / 1000000, static_cast<long>(us % 1000000) * 1000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

WriteOutcome lock_refused(SharedRefusal reason, const char *lock, const struct stat &st) noexcept
{
    WriteOutcome outcome;
    outcome.refused = reason;
    std::snprintf(outcome.detail.path, sizeof outcome.detail.path, "%s", lock);
    outcome.detail.uid = st.st_uid;
    outcome.detail.mode = st.st_mode;
    return outcome;
}

// What a lock found there must be: a regular file of a trusted owner that only its owner may open.
SharedRefusal check_lock(const struct stat &st, const TrustedOwners &writer) noexcept
{
    if (!S_ISREG(st.st_mode)) {
        return REFUSED_LOCK_NOT_REGULAR;
    }
    if (!trusts(writer, st.st_uid)) {
        return REFUSED_LOCK_UNTRUSTED_OWNER;
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return REFUSED_LOCK_OPEN_TO_OTHERS;
    }
    return REFUSED_NONE;
}

WriteOutcome lock_failed(const char *step, const char *lock, int error) noexcept
{
    WriteOutcome outcome;
    outcome.failed_step = step;
    outcome.error = error;
    std::snprintf(outcome.detail.path, sizeof outcome.detail.path, "%s", lock);
    return outcome;
}

// Opens (or creates, mode 0600) and takes the writers' lock, waiting at most `wait_ms`: no one but
// a trusted owner can open it, so no one else can hold it, and one that holds it (a controller
// stopped midway) keeps the others out for `wait_ms` at most. -1 with `outcome` filled otherwise.
int take_lock(const char *lock, const struct stat &folder, const TrustedOwners &writer, int wait_ms,
              WriteOutcome *outcome) noexcept
{
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    int fd = open(lock, flags | O_CREAT | O_EXCL, 0600);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = open(lock, flags);
    }
    struct stat st;
    if (fd < 0) {
        const int error = errno;
        // A lock this writer may not open (a link, another's) is refused as such where the rule
        // refuses it; else the error says why.
        if (lstat(lock, &st) == 0) {
            const SharedRefusal reason =
                S_ISLNK(st.st_mode) ? REFUSED_LOCK_NOT_REGULAR : check_lock(st, writer);
            if (reason != REFUSED_NONE) {
                *outcome = lock_refused(reason, lock, st);
                return -1;
            }
        }
        *outcome = lock_failed("open the lock file", lock, error);
        return -1;
    }
    if (fstat(fd, &st) != 0) {
        *outcome = lock_failed("open the lock file", lock, errno);
        close(fd);
        return -1;
    }
    const SharedRefusal reason = check_lock(st, writer);
    if (reason != REFUSED_NONE) {
        *outcome = lock_refused(reason, lock, st);
        close(fd);
        return -1;
    }
    // Root's lock in a controller's folder would keep that controller out. Where root may not
    // give it away (a root squashed by NFS) it stays root's, and the controller is told it cannot
    // open it.
    if (created && geteuid() == 0 && folder.st_uid != 0) {
        (void)!fchown(fd, folder.st_uid, static_cast<gid_t>(-1));
    }
    // Short sleeps, growing to 10 ms, counted rather than timed: a clock faked to stand still
    // cannot make the wait endless.
    const int64_t bound_us = static_cast<int64_t>(wait_ms) * 1000;
    int64_t waited_us = 0;
    int pause_us = 100;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || waited_us >= bound_us) {
            *outcome = lock_failed("lock the lock file", lock, error);
            outcome->waited_ms = static_cast<int>(waited_us / 1000);
            close(fd);
            return -1;
        }
        const int64_t left_us = bound_us - waited_us;
        const int nap = static_cast<int>(pause_us < left_us ? pause_us : left_us);
        sleep_us(nap);
        waited_us += nap;
        pause_us = pause_us * 2 < 10000 ? pause_us * 2 : 10000;
    }
    return fd;
}

// write() may take only part of the data, so the loop goes on from `done`. On failure errno is
// still that of the failed write.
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

// Writes the record to a new file in `folder` and renames it over `file`; false with errno and
// the step that failed.
bool replace_file(const char *folder, const char *base, const char *file,
                  const unsigned char *record, size_t size, const char **step) noexcept
{
    char temporary[PATH_MAX];
    char name[NAME_MAX + 2];
    if (std::snprintf(name, sizeof name, ".%s", base) >= static_cast<int>(sizeof name) ||
        !join(folder, name, ".XXXXXX", temporary, sizeof temporary)) {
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
    if (ok && rename(temporary, file) != 0) {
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

// A damaged state is replaced; anything else followers would refuse (another kind of file among
// them) is left alone.
bool refused_to_writers(const SharedRead &read) noexcept
{
    return read.status == STATUS_REFUSED && read.reason != REFUSED_DAMAGED;
}

WriteOutcome write_refused(SharedRefusal reason, const RefusalDetail &detail) noexcept
{
    WriteOutcome outcome;
    outcome.refused = reason;
    outcome.detail = detail;
    return outcome;
}

}  // namespace

const char *status_name(SharedStatus status) noexcept
{
    switch (status) {
        case STATUS_MISSING:
            return "missing";
        case STATUS_REFUSED:
            return "refused";
        case STATUS_FOLLOWED:
            return "followed";
        default:
            return "off";
    }
}

SharedRead read_shared_file(const char *path, const TrustedOwners &owners,
                            FileIdentity *identity) noexcept
{
    if (!path || path[0] != '/') {
        note_identity(identity, nullptr);
        return refused(REFUSED_RELATIVE_PATH);
    }
    char folder[PATH_MAX];
    char real[PATH_MAX];
    char file[PATH_MAX];
    const char *base;
    if (!split_path(path, folder, sizeof folder, &base)) {
        note_identity(identity, nullptr);
        return refused(REFUSED_FOLDER_MISSING, path, nullptr, ENAMETOOLONG);
    }
    RefusalDetail detail;
    const SharedRefusal reason = check_folder_chain(folder, owners, real, &detail);
    if (reason != REFUSED_NONE) {
        note_identity_of(identity, path);
        // No folder yet, so no file: the real clock.
        const bool none = detail.error == ENOENT || detail.error == ENOTDIR;
        if (reason == REFUSED_FOLDER_MISSING && none) {
            return SharedRead{};
        }
        return refused(reason, detail);
    }
    if (!join(real, base, "", file, sizeof file)) {
        note_identity(identity, nullptr);
        return refused(REFUSED_CANNOT_OPEN, path, nullptr, ENAMETOOLONG);
    }
    return read_in_checked_folder(file, &owners, identity);
}

// Tells whether an earlier result still holds without opening the file. With no earlier check, or
// under another effective user, the answer is false, so the caller reads again.
bool unchanged_since(const char *path, const FileIdentity &identity) noexcept
{
    if (!identity.known || identity.checked_as != geteuid()) {
        return false;
    }
    struct stat st;
    if (lstat(path, &st) != 0) {
        // A file that was missing and still is counts as unchanged; any other lstat() failure
        // counts as a change.
        return !identity.exists && (errno == ENOENT || errno == ENOTDIR);
    }
    // A file renamed into place normally differs in inode, and the change time also shows an edit
    // whose modification time was set back.
    return identity.exists && st.st_dev == identity.dev && st.st_ino == identity.ino &&
           st.st_size == identity.size && st.st_mode == identity.mode &&
           st.st_uid == identity.uid && ns_of(st.st_mtim) == identity.mtime_ns &&
           ns_of(st.st_ctim) == identity.ctime_ns;
}

WriteOutcome update_shared_file(const char *path, const TrustedOwners &owners, SharedChange change,
                                void *context, int lock_wait_ms) noexcept
{
    RefusalDetail detail;
    if (!path || path[0] != '/') {
        return write_refused(REFUSED_RELATIVE_PATH, detail);
    }
    // The writer is the controller: its own files are its to replace.
    TrustedOwners writer = owners;
    writer.trust_self = true;

    // Everything checked before anything is created: a write every follower would refuse leaves
    // no file and no lock behind.
    char folder[PATH_MAX];
    char real[PATH_MAX];
    char file[PATH_MAX];
    char lock_path[PATH_MAX];
    const char *base;
    if (!split_path(path, folder, sizeof folder, &base)) {
        return write_refused(REFUSED_FOLDER_MISSING,
                             refused(REFUSED_FOLDER_MISSING, path, nullptr, ENAMETOOLONG).detail);
    }
    SharedRefusal reason = check_folder_chain(folder, writer, real, &detail);
    if (reason != REFUSED_NONE) {
        return write_refused(reason, detail);
    }
    if (!join(real, base, "", file, sizeof file) ||
        !join(real, base, ".lock", lock_path, sizeof lock_path)) {
        WriteOutcome outcome;
        outcome.failed_step = "name the lock file";
        outcome.error = ENAMETOOLONG;
        return outcome;
    }
    // A file there must be one this write may replace (its owner is not asked: a follower may
    // trust it or not, the write replaces it); the same read under the lock decides.
    const SharedRead found = read_in_checked_folder(file, nullptr, nullptr);
    if (refused_to_writers(found)) {
        return write_refused(found.reason, found.detail);
    }
    struct stat folder_st;
    if (lstat(real, &folder_st) != 0) {
        detail = refused(REFUSED_FOLDER_MISSING, real, nullptr, errno).detail;
        return write_refused(REFUSED_FOLDER_MISSING, detail);
    }

    WriteOutcome outcome;
    const int lock = take_lock(lock_path, folder_st, writer, lock_wait_ms, &outcome);
    if (lock < 0) {
        return outcome;
    }
    const SharedRead before = read_in_checked_folder(file, nullptr, nullptr);
    if (refused_to_writers(before)) {
        outcome.refused = before.reason;
        outcome.detail = before.detail;
    } else if (!change(before, &outcome.state, context)) {
        outcome.declined = true;
    } else {
        outcome.state.generation =
            before.status == STATUS_FOLLOWED ? before.state.generation + 1 : 1;
        unsigned char record[kSharedRecordMax];
        const size_t size = encode_shared_record(outcome.state, record);
        outcome.written = replace_file(real, base, file, record, size, &outcome.failed_step);
        if (outcome.written) {
            outcome.failed_step = nullptr;
        } else {
            outcome.error = errno;
        }
    }
    close(lock);  // releases the lock
    return outcome;
}

const char *describe_write_failure(const char *file, const WriteOutcome &outcome, char *out,
                                   size_t room) noexcept
{
    if (outcome.refused != REFUSED_NONE) {
        return describe_refusal(file, outcome.refused, outcome.detail, out, room);
    }
    if (!outcome.failed_step) {
        std::snprintf(out, room, "the shared clock file %s is left as it is", file);
        return out;
    }
    const char *object = outcome.detail.path;
    const char *space = *object ? " " : "";
    if (outcome.error == EWOULDBLOCK && *object) {
        char waited[32];
        const int ms = outcome.waited_ms;
        if (ms % 1000 == 0) {
            std::snprintf(waited, sizeof waited, "%d", ms / 1000);
        } else {
            std::snprintf(waited, sizeof waited, "%d.%03d", ms / 1000, ms % 1000);
        }
        std::snprintf(out, room,
                      "the shared clock file %s: could not %s%s%s: another controller holds it "
                      "(waited %s s)",
                      file, outcome.failed_step, space, object, waited);
    } else {
        std::snprintf(out, room, "the shared clock file %s: could not %s%s%s: %s", file,
                      outcome.failed_step, space, object, std::strerror(outcome.error));
    }
    return out;
}

}  // namespace warpkit
