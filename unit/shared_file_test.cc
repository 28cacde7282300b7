// SPDX-License-Identifier: BSD-3-Clause
// The state file as followers and writers find it: hostile files refused for their reason,
// damaged ones replaced by writers, concurrent writers leaving whole states, and a follower
// that never sees a torn one. The trust rule and the writers' lock: shared_trust_test.cc.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "src/native/shared_file.h"
#include "src/native/shared_follower.h"
#include "unit/shared_files.h"

using namespace warpkit;
using namespace warpkit::test;

TEST(SharedFile, MissingThenWrittenThenEachWriteOneGenerationMore)
{
    Folder dir;
    EXPECT_EQ(read(dir.file()).status, STATUS_MISSING);
    for (uint64_t generation = 1; generation <= 3; ++generation) {
        const WriteOutcome out = freeze(dir.file(), {static_cast<int64_t>(generation), 7});
        ASSERT_TRUE(out.written) << out.failed_step;
        const SharedRead got = read(dir.file());
        ASSERT_EQ(got.status, STATUS_FOLLOWED);
        EXPECT_EQ(got.state.generation, generation);
        EXPECT_TRUE(got.state.clock.instant == (TimeValue{static_cast<int64_t>(generation), 7}));
    }
    struct stat st;
    ASSERT_EQ(stat(dir.file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(SharedFile, HostileFilesAreRefusedForTheirReason)
{
    Folder dir;
    ASSERT_TRUE(freeze(dir.file("good"), {1, 0}).written);
    const std::string good = dir.file("good");

    symlink(good.c_str(), dir.file("link").c_str());
    EXPECT_EQ(read(dir.file("link")).reason, REFUSED_SYMLINK);

    mkdir(dir.file("folder").c_str(), 0755);
    EXPECT_EQ(read(dir.file("folder")).reason, REFUSED_NOT_REGULAR);

    mkfifo(dir.file("fifo").c_str(), 0644);  // must not block the reader
    EXPECT_EQ(read(dir.file("fifo")).reason, REFUSED_NOT_REGULAR);

    for (mode_t mode : {0666, 0620, 0602}) {
        chmod(good.c_str(), mode);
        EXPECT_EQ(read(good).reason, REFUSED_WRITABLE_BY_OTHERS) << std::oct << mode;
    }
    chmod(good.c_str(), 0644);
    EXPECT_EQ(read(good).status, STATUS_FOLLOWED);

    EXPECT_EQ(read("relative/clock").reason, REFUSED_RELATIVE_PATH);
}

TEST(SharedFile, ContentsThatAreNoState)
{
    Folder dir;
    ASSERT_TRUE(freeze(dir.file(), {1, 0}).written);
    unsigned char record[kSharedRecordSize];
    encode_shared_record(SharedState{}, record);
    // The first 40 bytes of a valid record: the magic fits but the record is cut short, which
    // counts as damage. The empty file below is treated the same way.
    put(dir.file(), record, 40);
    EXPECT_EQ(read(dir.file()).reason, REFUSED_DAMAGED);
    put(dir.file(), "", 0);
    EXPECT_EQ(read(dir.file()).reason, REFUSED_DAMAGED);
    // As long as the cut record above, so the contents and not the length decide that this is no
    // state.
    put(dir.file(), "not a clock at all, but someone's notes\n", 40);
    EXPECT_EQ(read(dir.file()).reason, REFUSED_NOT_A_STATE);
    // Byte 8 follows the eight-byte magic and is the low byte of the major version. The checksum
    // no longer matches either, but the newer version is the reason reported.
    record[8] = 9;
    put(dir.file(), record, sizeof record);
    EXPECT_EQ(read(dir.file()).reason, REFUSED_NEWER_VERSION);
}

TEST(SharedFile, WritersReplaceADamagedStateAndLeaveAnythingElse)
{
    Folder dir;
    put(dir.file(), "WKCL", 4);  // a writer that died before the rename left no such thing, but
    EXPECT_TRUE(freeze(dir.file(), {5, 0}).written);  // a damaged state is no one's data
    // Nothing of the damaged state is carried over, so the count starts again at 1.
    EXPECT_EQ(read(dir.file()).state.generation, 1u);

    put(dir.file("notes"), "someone's notes\n", 16);
    const WriteOutcome notes = freeze(dir.file("notes"), {5, 0});
    EXPECT_FALSE(notes.written);
    EXPECT_EQ(notes.refused, REFUSED_NOT_A_STATE);

    // The link leads to the valid state just written: writers refuse a link, and below a file
    // others can write, for the same reasons as readers.
    symlink(dir.file().c_str(), dir.file("link").c_str());
    EXPECT_EQ(freeze(dir.file("link"), {5, 0}).refused, REFUSED_SYMLINK);
    chmod(dir.file().c_str(), 0666);
    EXPECT_EQ(freeze(dir.file(), {5, 0}).refused, REFUSED_WRITABLE_BY_OTHERS);
}

TEST(SharedFile, IdentityTellsAReplacedFile)
{
    Folder dir;
    ASSERT_TRUE(freeze(dir.file(), {1, 0}).written);
    FileIdentity identity;
    read_shared_file(dir.file().c_str(), self_trust(), &identity);
    EXPECT_TRUE(unchanged_since(dir.file().c_str(), identity));
    ASSERT_TRUE(freeze(dir.file(), {2, 0}).written);
    EXPECT_FALSE(unchanged_since(dir.file().c_str(), identity));
    unlink(dir.file().c_str());
    read_shared_file(dir.file().c_str(), self_trust(), &identity);
    EXPECT_TRUE(unchanged_since(dir.file().c_str(), identity));
}

// Two writers at once while a follower reads: every state followed is one that was written,
// whole; the last generation counts every write.
TEST(SharedFollower, ConcurrentWritersAndAFollowerSeeOnlyWholeStates)
{
    Folder dir;
    const std::string file = dir.file();
    const int f = follow_shared_file(file.c_str(), "", self_trust());
    ASSERT_EQ(f, 0);
    constexpr int kWrites = 1000;
    std::atomic<bool> done{false};
    std::atomic<long> torn{0}, seen{0};
    auto writer = [&](int64_t id) {
        for (int64_t i = 0; i < kWrites; ++i) {
            // The microseconds repeat the write's number: a mix of two states shows.
            const WriteOutcome out = freeze(file, {id * 1000000 + i, i});
            if (!out.written) {
                torn.fetch_add(1000000);
            }
        }
    };
    std::thread follower([&] {
        while (!done.load()) {
            const SharedRead got = read(file);
            if (got.status == STATUS_FOLLOWED) {
                if (got.state.clock.instant.sec % 1000000 != got.state.clock.instant.usec) {
                    torn.fetch_add(1);
                }
                seen.fetch_add(1);
            } else if (got.status != STATUS_MISSING) {
                torn.fetch_add(1);
            }
            poll_shared_file();
            SharedSnapshot copy;
            read_snapshot(f, &copy);
            if (copy.status == STATUS_FOLLOWED &&
                copy.state.clock.instant.sec % 1000000 != copy.state.clock.instant.usec) {
                torn.fetch_add(1);
            }
        }
    });
    std::thread a(writer, 1), b(writer, 2);
    a.join();
    b.join();
    done.store(true);
    follower.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(seen.load(), 0);
    const SharedRead last = read(file);
    EXPECT_EQ(last.state.generation, 2u * kWrites);

    // A request start sees the last state at once.
    check_shared_file_now(f);
    SharedSnapshot copy;
    read_snapshot(f, &copy);
    EXPECT_EQ(copy.state.generation, 2u * kWrites);
    EXPECT_NE(clock_attention.load() & kSharedMocked, 0u);
    stop_following();
}

// Readers that keep the state they read and read again only when the copy's version changed, as
// the clock readers do: each kept state is whole and read at an even version, every reader ends on
// the last state written, and a follower that stops leaves no kept state standing.
TEST(SharedFollower, AStateKeptByItsVersionIsWholeAndFollowsEveryChange)
{
    Folder dir;
    const std::string file = dir.file();
    const int f = follow_shared_file(file.c_str(), "", self_trust());
    ASSERT_EQ(f, 0);
    check_shared_file_now(f);
    constexpr int kWrites = 300;
    constexpr int kReaders = 4;
    std::atomic<bool> done{false};
    std::atomic<long> torn{0};
    SharedState last[kReaders];
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&, r] {
            uint64_t kept = UINT64_MAX;
            SharedState state;
            bool mocked = false;
            auto look = [&] {
                if (shared_copy_version(f) != kept) {
                    mocked = read_mocked_state(f, &state, &kept);
                    if ((kept & 1) != 0 ||
                        (mocked && state.clock.instant.sec % 1000000 != state.clock.instant.usec)) {
                        torn.fetch_add(1);
                    }
                }
            };
            while (!done.load()) {
                look();
            }
            look();
            last[r] = mocked ? state : SharedState{};
        });
    }
    for (int64_t i = 1; i <= kWrites; ++i) {
        freeze(file, {i * 1000000 + i, i});
        check_shared_file_now(f);
    }
    done.store(true);
    for (std::thread &t : readers) {
        t.join();
    }
    EXPECT_EQ(torn.load(), 0);
    for (const SharedState &s : last) {
        EXPECT_EQ(s.clock.mode, MODE_FROZEN);
        EXPECT_EQ(s.clock.instant, (TimeValue{kWrites * 1000000 + kWrites, kWrites}));
    }

    const uint64_t following = shared_copy_version(f);
    stop_following();
    EXPECT_NE(shared_copy_version(f), following);
    SharedState after;
    EXPECT_FALSE(read_mocked_state(f, &after));
}

// One process follows several files (a server's pools or virtual hosts): each follower is its
// own, the same path and owners give the same follower, and an expiring state goes real on its own.
TEST(SharedFollower, SeveralFilesEachTheirOwnAndAnExpiryEndsAState)
{
    Folder dir;
    const std::string a = dir.file(), b = dir.file() + "-b";
    const int fa = follow_shared_file(a.c_str(), "", self_trust());
    const int fb = follow_shared_file(b.c_str(), "", self_trust());
    ASSERT_GE(fa, 0);
    ASSERT_GE(fb, 0);
    EXPECT_NE(fa, fb);
    EXPECT_EQ(follow_shared_file(a.c_str(), "", self_trust()), fa);
    EXPECT_NE(follow_shared_file(a.c_str(), "1000", self_trust()), fa);
    freeze(a, {100, 0});
    check_shared_file_now(fa);
    check_shared_file_now(fb);
    SharedState got;
    EXPECT_TRUE(read_mocked_state(fa, &got));
    EXPECT_FALSE(read_mocked_state(fb, &got));

    // A state that expires 150 ms from now: followed until then, real after, the file unchanged.
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    const TimeValue soon =
        timeval_add({static_cast<int64_t>(ts.tv_sec), ts.tv_nsec / 1000}, {0, 150000});
    update_shared_file(
        b.c_str(), self_trust(),
        [](const SharedRead &, SharedState *after, void *at) {
            after->clock.mode = MODE_FROZEN;
            after->clock.instant = {200, 0};
            after->expiry = *static_cast<TimeValue *>(at);
            return true;
        },
        const_cast<TimeValue *>(&soon));
    check_shared_file_now(fb);
    EXPECT_TRUE(read_mocked_state(fb, &got));
    usleep(300000);
    SharedSnapshot copy;
    read_snapshot(fb, &copy);
    EXPECT_TRUE(copy.expired);
    EXPECT_FALSE(read_mocked_state(fb, &got));
    EXPECT_TRUE(read_mocked_state(fa, &got));
    stop_following();
}
