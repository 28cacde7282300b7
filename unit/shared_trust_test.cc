// SPDX-License-Identifier: BSD-3-Clause
// The trust rule with real owners: a file, its folder and every folder above it owned by root or a
// trusted owner and writable by no one else; writers that refuse before they create anything, and
// a lock no other user can open and no holder can keep for more than its bound. Most cases give
// files to another user, so they need root; the unprivileged side runs in a child as that user.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include "src/native/shared_file.h"
#include "unit/shared_files.h"

using namespace warpkit;
using namespace warpkit::test;

namespace {

#define REQUIRE_ROOT() \
    if (geteuid() != 0) { \
        GTEST_SKIP() << "needs root to give files to another user"; \
    }

struct User {
    uid_t uid = 65534;
    gid_t gid = 65534;
    std::string name = "nobody";
};

const User &nobody()
{
    static const User user = [] {
        User u;
        if (const struct passwd *pw = getpwnam("nobody")) {
            u.uid = pw->pw_uid;
            u.gid = pw->pw_gid;
        }
        return u;
    }();
    return user;
}

// A uid the user database has no name for.
uid_t nameless_uid()
{
    uid_t uid = 4242;
    while (getpwuid(uid)) {
        ++uid;
    }
    return uid;
}

TrustedOwners trusting(uid_t uid)
{
    TrustedOwners owners;
    owners.has_extra = true;
    owners.extra = uid;
    return owners;
}

std::string real_path(const std::string &path)
{
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? real : path;
}

// Runs `body` in a child as `user` (its group, no others) and returns what it returns (0-99);
// 100 and more: the child could not become the user or did not end normally.
template <class Body>
int as_user(const User &user, Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(user.gid, user.gid, user.gid) != 0 ||
            setresuid(user.uid, user.uid, user.uid) != 0) {
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// How a child reports a read: 0 followed, else 1 + the refusal (or 50 for missing).
int verdict(const SharedRead &read)
{
    if (read.status == STATUS_FOLLOWED) {
        return 0;
    }
    return read.status == STATUS_MISSING ? 50 : 1 + static_cast<int>(read.reason);
}

// A process that holds the lock (as a stopped controller would) until it is released.
struct LockHolder {
    pid_t pid = -1;
    int release = -1;
    explicit LockHolder(const std::string &lock)
    {
        int ready[2], hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(hold[1]);
            const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
            const char ok = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            char byte;
            (void)!::read(hold[0], &byte, 1);  // until the parent lets go
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        release = hold[1];
        char ok = 'n';
        (void)!::read(ready[0], &ok, 1);
        close(ready[0]);
        if (ok != 'y') {
            ADD_FAILURE() << "the child could not take the lock";
        }
    }
    ~LockHolder()
    {
        close(release);
        waitpid(pid, nullptr, 0);
    }
};

// The names in a folder, to see that a refused write left nothing behind.
std::set<std::string> entries(const std::string &folder)
{
    std::set<std::string> names;
    const std::string list = "ls -A '" + folder + "'";
    if (FILE *ls = popen(list.c_str(), "r")) {
        char line[PATH_MAX];
        while (fgets(line, sizeof line, ls)) {
            names.insert(line);
        }
        pclose(ls);
    }
    return names;
}

void mkdirs(const Folder &dir, mode_t mode = 0755)
{
    mkdir(dir.file("a").c_str(), mode);
    mkdir(dir.file("a/b").c_str(), mode);
}

}  // namespace

// The rule on the read side, each case against the layout FOLDER/a/b/clock (root's, 0755 and
// 0644), changed as the case says. `failed` is the path the refusal names, below FOLDER.
TEST(SharedTrust, EveryFolderUpToTheRootAndTheFileByOwnerAndMode)
{
    REQUIRE_ROOT();
    const uid_t other = nobody().uid;
    struct Case {
        const char *name;
        void (*change)(const Folder &);
        const char *file;
        TrustedOwners owners;
        SharedStatus status;
        SharedRefusal reason;
        const char *failed;
    };
    const Case cases[] = {
        {"as laid out",
         [](const Folder &) {},
         "a/b/clock",
         {},
         STATUS_FOLLOWED,
         REFUSED_NONE,
         nullptr},
        {"file of an untrusted owner",
         [](const Folder &d) { chown(d.file("a/b/clock").c_str(), nobody().uid, -1); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_UNTRUSTED_OWNER,
         "a/b/clock"},
        {"file of the configured owner",
         [](const Folder &d) { chown(d.file("a/b/clock").c_str(), nobody().uid, -1); }, "a/b/clock",
         trusting(other), STATUS_FOLLOWED, REFUSED_NONE, nullptr},
        {"its folder writable by others",
         [](const Folder &d) { chmod(d.file("a/b").c_str(), 0757); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         "a/b"},
        {"its folder sticky and writable by all, as /tmp",
         [](const Folder &d) { chmod(d.file("a/b").c_str(), 01777); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         "a/b"},
        {"a folder above it writable by its group",
         [](const Folder &d) { chmod(d.file("a").c_str(), 0775); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         "a"},
        {"the test's own folder sticky and writable by all",
         [](const Folder &d) { chmod(d.path.c_str(), 01777); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         ""},
        {"its folder of an untrusted owner",
         [](const Folder &d) { chown(d.file("a/b").c_str(), nobody().uid, -1); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_UNTRUSTED_OWNER,
         "a/b"},
        {"a folder above it of an untrusted owner",
         [](const Folder &d) { chown(d.file("a").c_str(), nobody().uid, -1); },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_UNTRUSTED_OWNER,
         "a"},
        {"file and folders of the configured owner",
         [](const Folder &d) {
             for (const char *p : {"a", "a/b", "a/b/clock"}) {
                 chown(d.file(p).c_str(), nobody().uid, -1);
             }
         },
         "a/b/clock", trusting(other), STATUS_FOLLOWED, REFUSED_NONE, nullptr},
        {"through a link to its folder",
         [](const Folder &d) { symlink(d.file("a/b").c_str(), d.file("link").c_str()); },
         "link/clock",
         {},
         STATUS_FOLLOWED,
         REFUSED_NONE,
         nullptr},
        {"through a link to a folder others may write, checked where it leads",
         [](const Folder &d) {
             mkdir(d.file("open").c_str(), 0777);
             chmod(d.file("open").c_str(), 0777);
             const std::string copy =
                 "cp -p '" + d.file("a/b/clock") + "' '" + d.file("open/clock") + "'";
             std::system(copy.c_str());
             symlink(d.file("open").c_str(), d.file("a/link").c_str());
         },
         "a/link/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         "open"},
        {"missing, in a folder others may write: told before anyone writes there",
         [](const Folder &d) {
             unlink(d.file("a/b/clock").c_str());
             chmod(d.file("a/b").c_str(), 01777);
         },
         "a/b/clock",
         {},
         STATUS_REFUSED,
         REFUSED_FOLDER_WRITABLE,
         "a/b"},
        {"missing, and its folder too",
         [](const Folder &) {},
         "a/none/clock",
         {},
         STATUS_MISSING,
         REFUSED_NONE,
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        mkdirs(dir);
        ASSERT_TRUE(freeze(dir.file("a/b/clock"), {1330837567, 0}).written);
        c.change(dir);
        const SharedRead got = read(dir.file(c.file), c.owners);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.reason, c.reason) << refusal_text(got.reason) << ": " << got.detail.path;
        if (c.failed) {
            const std::string failed =
                *c.failed ? real_path(dir.path) + "/" + c.failed : real_path(dir.path);
            EXPECT_EQ(got.detail.path, failed);
            if (c.reason == REFUSED_UNTRUSTED_OWNER || c.reason == REFUSED_FOLDER_UNTRUSTED_OWNER) {
                EXPECT_EQ(got.detail.uid, other);
            }
        }
    }
}

// The process's own user is trusted only when asked: a web server's worker must not follow what
// its own requests could write. Seen by a real unprivileged user.
TEST(SharedTrust, TheProcesssOwnUserOnlyWithTrustSelf)
{
    REQUIRE_ROOT();
    Folder dir;
    mkdir(dir.file("mine").c_str(), 0755);
    ASSERT_TRUE(freeze(dir.file("clock"), {1330837567, 0}).written);
    ASSERT_TRUE(freeze(dir.file("mine/clock"), {1330837567, 0}).written);
    for (const char *p : {"clock", "mine", "mine/clock"}) {
        ASSERT_EQ(chown(dir.file(p).c_str(), nobody().uid, nobody().gid), 0);
    }
    struct Case {
        const char *file;
        bool trust_self;
        int verdict;
    };
    const Case cases[] = {
        {"clock", false, 1 + REFUSED_UNTRUSTED_OWNER},
        {"clock", true, 0},
        {"mine/clock", false, 1 + REFUSED_FOLDER_UNTRUSTED_OWNER},
        {"mine/clock", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.trust_self ? ", trusting itself" : ""));
        const std::string file = dir.file(c.file);
        EXPECT_EQ(as_user(nobody(),
                          [&] {
                              TrustedOwners owners;
                              owners.trust_self = c.trust_self;
                              return verdict(read_shared_file(file.c_str(), owners));
                          }),
                  c.verdict);
    }
}

// A write any follower would refuse, whatever its owner setting, creates nothing: no state file,
// no lock, no temporary file; and leaves a file that is there as it is.
TEST(SharedTrust, ARefusedWriteCreatesNothing)
{
    REQUIRE_ROOT();
    struct Case {
        const char *name;
        void (*make)(const Folder &);
        SharedRefusal reason;
    };
    const Case cases[] = {
        {"folder writable by others", [](const Folder &d) { chmod(d.file("a/b").c_str(), 0777); },
         REFUSED_FOLDER_WRITABLE},
        {"folder sticky, as /tmp", [](const Folder &d) { chmod(d.file("a/b").c_str(), 01777); },
         REFUSED_FOLDER_WRITABLE},
        {"a folder above sticky", [](const Folder &d) { chmod(d.file("a").c_str(), 01777); },
         REFUSED_FOLDER_WRITABLE},
        {"folder of a user the writer does not trust",
         [](const Folder &d) { chown(d.file("a/b").c_str(), nobody().uid, -1); },
         REFUSED_FOLDER_UNTRUSTED_OWNER},
        {"no such folder", [](const Folder &d) { rmdir(d.file("a/b").c_str()); },
         REFUSED_FOLDER_MISSING},
        {"someone's notes, as /etc/passwd would be",
         [](const Folder &d) {
             const char notes[] = "root:x:0:0:root:/root:/bin/bash\n";
             put(d.file("a/b/clock"), notes, sizeof notes - 1);
         },
         REFUSED_NOT_A_STATE},
        {"a state writable by others",
         [](const Folder &d) {
             freeze(d.file("a/b/clock"), {1, 0});
             unlink(d.file("a/b/clock.lock").c_str());
             chmod(d.file("a/b/clock").c_str(), 0666);
         },
         REFUSED_WRITABLE_BY_OTHERS},
        {"a link", [](const Folder &d) { symlink("/etc/passwd", d.file("a/b/clock").c_str()); },
         REFUSED_SYMLINK},
        {"a FIFO", [](const Folder &d) { mkfifo(d.file("a/b/clock").c_str(), 0644); },
         REFUSED_NOT_REGULAR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        mkdirs(dir);
        c.make(dir);
        const std::set<std::string> before = entries(dir.file("a/b"));
        struct stat st_before = {}, st_after = {};
        lstat(dir.file("a/b/clock").c_str(), &st_before);
        const WriteOutcome out = freeze(dir.file("a/b/clock"), {5, 0});
        EXPECT_FALSE(out.written);
        EXPECT_EQ(out.refused, c.reason) << refusal_text(out.refused);
        EXPECT_EQ(entries(dir.file("a/b")), before);
        lstat(dir.file("a/b/clock").c_str(), &st_after);
        EXPECT_EQ(st_after.st_ino, st_before.st_ino);
        EXPECT_EQ(st_after.st_mtim.tv_nsec, st_before.st_mtim.tv_nsec);
    }
}

// The file's owner is not asked of a writer: in folders it trusts, the write replaces it and the
// generation goes on.
TEST(SharedTrust, AWriterReplacesAFileOfAnyOwnerInFoldersItTrusts)
{
    REQUIRE_ROOT();
    Folder dir;
    ASSERT_TRUE(freeze(dir.file(), {1, 0}).written);
    ASSERT_EQ(chown(dir.file().c_str(), nameless_uid(), -1), 0);
    const WriteOutcome out = freeze(dir.file(), {2, 0});
    ASSERT_TRUE(out.written) << refusal_text(out.refused);
    const SharedRead got = read(dir.file(), {});
    EXPECT_EQ(got.status, STATUS_FOLLOWED);
    EXPECT_EQ(got.state.generation, 2u);
}

// A controller that holds the lock and stops (here: a child that never lets go) keeps another out
// for the bound only; the write then fails, saying so, and works once the lock is free.
TEST(SharedTrust, AHeldLockFailsTheWriteAfterTheBound)
{
    Folder dir;
    ASSERT_TRUE(freeze(dir.file(), {1, 0}, self_trust()).written);
    const std::string lock = dir.file("clock.lock");
    {
        LockHolder holder(lock);
        const auto start = std::chrono::steady_clock::now();
        const WriteOutcome out = freeze(dir.file(), {2, 0}, self_trust());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(out.written);
        EXPECT_EQ(out.refused, REFUSED_NONE);
        EXPECT_EQ(out.error, EWOULDBLOCK);
        EXPECT_EQ(out.waited_ms, kSharedLockWaitMs);
        EXPECT_GE(took.count(), 1.9);
        EXPECT_LT(took.count(),
                  4.0);  // the bound, not a speed: anything near it says the wait ended
        char message[kRefusalMessageRoom];
        describe_write_failure(dir.file().c_str(), out, message, sizeof message);
        EXPECT_EQ(std::string(message),
                  "the shared clock file " + dir.file() + ": could not lock the lock file " +
                      real_path(dir.path) +
                      "/clock.lock: another controller holds it (waited 2 s)");

        TimeValue at = {3, 0};
        const WriteOutcome shorter =
            update_shared_file(dir.file().c_str(), self_trust(), freeze_at, &at, 150);
        EXPECT_EQ(shorter.error, EWOULDBLOCK);
        EXPECT_EQ(shorter.waited_ms, 150);
        EXPECT_EQ(read(dir.file()).state.generation, 1u);
    }
    EXPECT_TRUE(freeze(dir.file(), {3, 0}, self_trust()).written);
    EXPECT_EQ(read(dir.file()).state.generation, 2u);
}

// A lock found there that is not one only a controller can open is refused, and nothing written.
TEST(SharedTrust, APlantedLockIsRefused)
{
    REQUIRE_ROOT();
    struct Case {
        const char *name;
        void (*plant)(const std::string &lock);
        TrustedOwners owners;
        SharedRefusal reason;
    };
    const Case cases[] = {
        {"of an untrusted owner",
         [](const std::string &l) {
             close(open(l.c_str(), O_CREAT | O_WRONLY, 0600));
             chown(l.c_str(), nobody().uid, -1);
         },
         {},
         REFUSED_LOCK_UNTRUSTED_OWNER},
        {"of the configured owner",
         [](const std::string &l) {
             close(open(l.c_str(), O_CREAT | O_WRONLY, 0600));
             chown(l.c_str(), nobody().uid, -1);
         },
         trusting(nobody().uid), REFUSED_NONE},
        {"readable by all, as today's module left it",
         [](const std::string &l) {
             close(open(l.c_str(), O_CREAT | O_WRONLY, 0600));
             chmod(l.c_str(), 0644);
         },
         {},
         REFUSED_LOCK_OPEN_TO_OTHERS},
        {"readable by its group",
         [](const std::string &l) {
             close(open(l.c_str(), O_CREAT | O_WRONLY, 0600));
             chmod(l.c_str(), 0640);
         },
         {},
         REFUSED_LOCK_OPEN_TO_OTHERS},
        {"a link to a lock of root's",
         [](const std::string &l) {
             close(open((l + ".real").c_str(), O_CREAT | O_WRONLY, 0600));
             symlink((l + ".real").c_str(), l.c_str());
         },
         {},
         REFUSED_LOCK_NOT_REGULAR},
        {"a folder",
         [](const std::string &l) { mkdir(l.c_str(), 0700); },
         {},
         REFUSED_LOCK_NOT_REGULAR},
        {"a FIFO",
         [](const std::string &l) { mkfifo(l.c_str(), 0600); },
         {},
         REFUSED_LOCK_NOT_REGULAR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        const std::string lock = dir.file("clock.lock");
        c.plant(lock);
        const WriteOutcome out = freeze(dir.file(), {5, 0}, c.owners);
        EXPECT_EQ(out.refused, c.reason) << refusal_text(out.refused);
        EXPECT_EQ(out.written, c.reason == REFUSED_NONE);
        EXPECT_EQ(access(dir.file().c_str(), F_OK) == 0, c.reason == REFUSED_NONE);
        if (c.reason != REFUSED_NONE) {
            EXPECT_EQ(out.detail.path, real_path(dir.path) + "/clock.lock");
        }
    }
}

// With the lock 0600 and the folders closed to them, another user can neither create the lock
// before the first write nor open it after (not even to read, which flock() would need), so they
// cannot hold any controller.
TEST(SharedTrust, AnotherUserCannotOpenTheLock)
{
    REQUIRE_ROOT();
    Folder dir;
    const std::string lock = dir.file("clock.lock");
    auto try_open = [&](int flags) {
        return as_user(nobody(), [&] {
            const int fd = open(lock.c_str(), flags, 0644);
            return fd >= 0 ? 0 : errno == EACCES ? 1 : 2;
        });
    };
    EXPECT_EQ(try_open(O_RDONLY | O_CREAT), 1);
    ASSERT_TRUE(freeze(dir.file(), {1, 0}).written);
    struct stat st;
    ASSERT_EQ(lstat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(try_open(O_RDONLY), 1);
    EXPECT_EQ(try_open(O_RDWR), 1);
}

// Root's write in a folder another trusted controller owns leaves a lock that controller can
// open: the two take turns.
TEST(SharedTrust, RootsLockInAControllersFolderIsTheControllers)
{
    REQUIRE_ROOT();
    Folder dir;
    const std::string folder = dir.file("w");
    mkdir(folder.c_str(), 0755);
    ASSERT_EQ(chown(folder.c_str(), nobody().uid, nobody().gid), 0);
    const TrustedOwners owners = trusting(nobody().uid);
    const std::string file = folder + "/clock";
    ASSERT_TRUE(freeze(file, {1, 0}, owners).written);
    struct stat st;
    ASSERT_EQ(lstat((file + ".lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, nobody().uid);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(as_user(nobody(),
                      [&] {
                          const WriteOutcome out = freeze(file, {2, 0});
                          return out.written ? 0 : 1 + static_cast<int>(out.refused);
                      }),
              0);
    EXPECT_EQ(read(file, owners).state.generation, 2u);
}

// The messages name the owner and the setting that would trust it, and the chmod that fixes a
// mode; where a fix would break others (a sticky /tmp) they say where to keep the file instead.
TEST(SharedTrust, MessagesSayTheFix)
{
    const uid_t unnamed = nameless_uid();
    auto detail = [](const char *path, uid_t uid, mode_t mode) {
        RefusalDetail d;
        std::snprintf(d.path, sizeof d.path, "%s", path);
        d.uid = uid;
        d.mode = mode;
        return d;
    };
    const std::string safe = "keep the file in a folder only root and its owner can write "
                             "(install -d -m 0755 -o OWNER /srv/warpkit)";
    const std::string unnamed_text = std::to_string(unnamed);
    struct Case {
        SharedRefusal reason;
        RefusalDetail detail;
        std::string text;
    };
    const Case cases[] = {
        {REFUSED_UNTRUSTED_OWNER, detail("/srv/w/clock", nobody().uid, S_IFREG | 0644),
         "the shared clock file /srv/w/clock has an untrusted owner, nobody (uid " +
             std::to_string(nobody().uid) +
             "): chown root /srv/w/clock, or set warpkit.shared_clock_owner=nobody"},
        {REFUSED_UNTRUSTED_OWNER, detail("/srv/w/clock", unnamed, S_IFREG | 0644),
         "the shared clock file /srv/w/clock has an untrusted owner, uid " + unnamed_text +
             ": chown root /srv/w/clock, or set warpkit.shared_clock_owner=" + unnamed_text},
        {REFUSED_WRITABLE_BY_OTHERS, detail("/srv/w/clock", 0, S_IFREG | 0664),
         "the shared clock file /srv/w/clock is writable by group or others: "
         "chmod go-w /srv/w/clock"},
        {REFUSED_FOLDER_WRITABLE, detail("/srv/w", 0, S_IFDIR | 0775),
         "the shared clock file /srv/w/clock is in a folder, /srv/w, writable by group or others: "
         "chmod go-w /srv/w, or " +
             safe},
        {REFUSED_FOLDER_WRITABLE, detail("/tmp", 0, S_IFDIR | 01777),
         "the shared clock file /srv/w/clock is in a folder, /tmp, writable by group or others "
         "(sticky or not): " +
             safe},
        {REFUSED_FOLDER_UNTRUSTED_OWNER, detail("/srv", nobody().uid, S_IFDIR | 0755),
         "the shared clock file /srv/w/clock is in a folder, /srv, with an untrusted owner, "
         "nobody (uid " +
             std::to_string(nobody().uid) + "): set warpkit.shared_clock_owner=nobody, or " + safe},
        {REFUSED_LOCK_OPEN_TO_OTHERS, detail("/srv/w/clock.lock", 0, S_IFREG | 0644),
         "the shared clock file /srv/w/clock has a lock file, /srv/w/clock.lock, that group or "
         "others may open: rm /srv/w/clock.lock (a controller creates it again, mode 0600)"},
    };
    for (const Case &c : cases) {
        char out[kRefusalMessageRoom];
        EXPECT_EQ(describe_refusal("/srv/w/clock", c.reason, c.detail, out, sizeof out), c.text);
    }
    // Cut at its room, never overrun.
    char small[24];
    describe_refusal("/srv/w/clock", REFUSED_WRITABLE_BY_OTHERS, {}, small, sizeof small);
    EXPECT_STREQ(small, "the shared clock file /");
}

// A refusal read from a real file carries what its message needs.
TEST(SharedTrust, ARealRefusalsMessageNamesItsOwner)
{
    REQUIRE_ROOT();
    Folder dir;
    ASSERT_TRUE(freeze(dir.file(), {1, 0}).written);
    ASSERT_EQ(chown(dir.file().c_str(), nobody().uid, -1), 0);
    char out[kRefusalMessageRoom];
    const std::string file = dir.file();
    EXPECT_EQ(std::string(describe_refusal(file.c_str(), read(file), out, sizeof out)),
              "the shared clock file " + file + " has an untrusted owner, nobody (uid " +
                  std::to_string(nobody().uid) + "): chown root " + file +
                  ", or set warpkit.shared_clock_owner=nobody");
}
