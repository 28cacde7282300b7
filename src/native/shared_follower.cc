// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_follower.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "src/native/threads.h"

namespace warpkit {

std::atomic<uint32_t> clock_attention{0};
CopySequence shared_copy_sequences[kMaxFollowed + 1];

namespace {

constexpr int64_t kRefreshEveryNs = 5000000;  // the refresher thread
constexpr int64_t kPollEveryNs = 4000000;     // readers without one
// A file changed this recently may be changed again within the same tick of the file system's
// clock, and by a file that reuses its inode: its lstat() proves nothing yet.
constexpr int64_t kSettledAfterNs = 50000000;
constexpr size_t kOwnerKeySize = 256;

// One atomic per field of the state, made from the record's list: copying a whole struct under
// the sequence lock would be a data race.
struct AtomicState {
    std::atomic<uint32_t> status{STATUS_OFF};
    std::atomic<uint32_t> reason{REFUSED_NONE};
    std::atomic<bool> expired{false};
#define WARPKIT_FIELD_ATOMIC(type, name, member, offset) std::atomic<type> name{};
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_ATOMIC)
#undef WARPKIT_FIELD_ATOMIC
};

struct Follower {
    // Fixed once the follower is counted in `followers`.
    char path[PATH_MAX];
    char owner_key[kOwnerKeySize];
    TrustedOwners owners;
    // Under refresh_mutex.
    FileIdentity identity;
    bool identity_settled = false;
    SharedRead last_read;
    bool expiry_pending = false;
    // The copy, under its sequence lock (written under refresh_mutex).
    AtomicState copy;
    std::atomic<uint32_t> reported{0};
    std::atomic<uint32_t> unreported{0};
    std::atomic<bool> announced{false};
};

Follower table[kMaxFollowed];
std::atomic<int> followers{0};
std::atomic<uint32_t> mocked_followers{0};  // one bit per follower whose copy is mocked
pthread_mutex_t add_mutex = PTHREAD_MUTEX_INITIALIZER;

clockid_t poll_clock = CLOCK_MONOTONIC;
pthread_mutex_t refresh_mutex = PTHREAD_MUTEX_INITIALIZER;  // one refresher at a time
std::atomic<int64_t> last_refresh_ns{INT64_MIN / 2};

pthread_mutex_t thread_mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t wake;
bool stop_requested = false;  // under thread_mutex
std::atomic<bool> running{false};
pthread_t refresher;

std::atomic<uint64_t> &sequence_of(int i) noexcept
{
    return shared_copy_sequences[i + 1].value;
}

bool known(int follower) noexcept
{
    return follower >= 0 && follower < followers.load(std::memory_order_acquire);
}

// What the follower knows of its file: nothing, as before its first read.
void forget_reading(Follower &f) noexcept
{
    f.identity = FileIdentity{};
    f.identity_settled = false;
    f.last_read = SharedRead{};
    f.expiry_pending = false;
}

// What the process has said of the follower: nothing, as a new process.
void forget_reports(Follower &f) noexcept
{
    f.reported.store(0, std::memory_order_relaxed);
    f.unreported.store(0, std::memory_order_relaxed);
    f.announced.store(false, std::memory_order_relaxed);
}

void store_state(AtomicState &copy, const SharedState &from) noexcept
{
#define WARPKIT_FIELD_STORE(type, name, member, offset) \
    copy.name.store(static_cast<type>(from.member), std::memory_order_release);
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_STORE)
#undef WARPKIT_FIELD_STORE
}

void load_state(const AtomicState &copy, SharedState *to) noexcept
{
#define WARPKIT_FIELD_LOAD(type, name, member, offset) \
    to->member = static_cast<decltype(to->member)>(copy.name.load(std::memory_order_acquire));
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_LOAD)
#undef WARPKIT_FIELD_LOAD
}

bool same(const SharedRead &read, bool expired, const SharedSnapshot &now) noexcept
{
    return read.status == now.status && read.reason == now.reason && expired == now.expired &&
           shared_fields_equal(read.state, now.state);
}

void set_shared_mocked(int i, bool mocked) noexcept
{
    const uint32_t bit = 1u << i;
    const uint32_t all =
        mocked ? mocked_followers.fetch_or(bit) | bit : mocked_followers.fetch_and(~bit) & ~bit;
    if (all != 0) {
        clock_attention.fetch_or(kSharedMocked, std::memory_order_release);
    } else {
        clock_attention.fetch_and(~kSharedMocked, std::memory_order_release);
    }
}

// Under refresh_mutex. An expired state is published as it is, but real: readers never look at
// the expiry.
void publish(int i, SharedRead read, bool expired = false) noexcept
{
    Follower &f = table[i];
    if (expired) {
        read.state.clock.mode = MODE_REAL;
    }
    SharedSnapshot now;
    read_snapshot(i, &now);
    if (!same(read, expired, now)) {
        // Each field stored with release after the odd sequence, read with acquire before the
        // sequence is read again: a reader that sees any new field sees the odd sequence too.
        std::atomic<uint64_t> &sequence = sequence_of(i);
        const uint64_t s = sequence.load(std::memory_order_relaxed);
        sequence.store(s + 1, std::memory_order_relaxed);
        f.copy.status.store(read.status, std::memory_order_release);
        f.copy.reason.store(read.reason, std::memory_order_release);
        f.copy.expired.store(expired, std::memory_order_release);
        store_state(f.copy, read.state);
        sequence.store(s + 2, std::memory_order_release);
    }
    set_shared_mocked(i, read.status == STATUS_FOLLOWED && read.state.clock.mode != MODE_REAL);
    if (read.status == STATUS_REFUSED) {
        const uint32_t bit = 1u << read.reason;
        if ((f.reported.fetch_or(bit, std::memory_order_relaxed) & bit) == 0) {
            f.unreported.fetch_or(bit, std::memory_order_relaxed);
            clock_attention.fetch_or(kSharedReport, std::memory_order_release);
        }
    }
}

// Under refresh_mutex. An unchanged file is not read again; a mocked state with an expiry is still
// looked at until it has expired, and is published real from then on.
void refresh_one(int i) noexcept
{
    Follower &f = table[i];
    const bool unchanged = f.identity_settled && unchanged_since(f.path, f.identity);
    if (unchanged && !f.expiry_pending) {
        return;
    }
    if (!unchanged) {
        f.last_read = read_shared_file(f.path, f.owners, &f.identity);
        f.identity_settled =
            !f.identity.exists || clock_ns(CLOCK_REALTIME) - f.identity.ctime_ns > kSettledAfterNs;
    }
    const SharedRead &read = f.last_read;
    const bool mocked = read.status == STATUS_FOLLOWED && read.state.clock.mode != MODE_REAL;
    const bool expired = mocked && shared_expired(read.state, realtime_now());
    f.expiry_pending = mocked && has_expiry(read.state) && !expired;
    if (unchanged && !expired) {
        return;
    }
    publish(i, read, expired);
}

// Under refresh_mutex.
void refresh_all_locked() noexcept
{
    last_refresh_ns.store(clock_ns(poll_clock), std::memory_order_relaxed);
    const int count = followers.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        refresh_one(i);
    }
}

void *refresher_main(void *) noexcept
{
    pthread_mutex_lock(&thread_mutex);
    while (!stop_requested) {
        const int64_t at = clock_ns(CLOCK_MONOTONIC) + kRefreshEveryNs;
        const struct timespec deadline = {static_cast<time_t>(at / 1000000000),
                                          static_cast<long>(at % 1000000000)};
        pthread_cond_timedwait(&wake, &thread_mutex, &deadline);
        if (stop_requested) {
            break;
        }
        pthread_mutex_unlock(&thread_mutex);
        pthread_mutex_lock(&refresh_mutex);
        refresh_all_locked();
        pthread_mutex_unlock(&refresh_mutex);
        pthread_mutex_lock(&thread_mutex);
    }
    pthread_mutex_unlock(&thread_mutex);
    return nullptr;
}

void init_wake() noexcept
{
    init_monotonic_cond(&wake);
}

void start_refresher() noexcept
{
    pthread_mutex_lock(&thread_mutex);
    if (!running.load(std::memory_order_relaxed)) {
        stop_requested = false;
        if (start_signal_free_thread(&refresher, refresher_main)) {
            running.store(true, std::memory_order_relaxed);
            clock_attention.fetch_and(~kSharedPoll, std::memory_order_release);
        }
    }
    pthread_mutex_unlock(&thread_mutex);
}

// fork(): no refresher takes a copy half-written into the child, where no thread runs: its
// readers poll until a request starts one.
void before_fork() noexcept
{
    pthread_mutex_lock(&add_mutex);
    pthread_mutex_lock(&refresh_mutex);
    pthread_mutex_lock(&thread_mutex);
}

void after_fork_parent() noexcept
{
    pthread_mutex_unlock(&thread_mutex);
    pthread_mutex_unlock(&refresh_mutex);
    pthread_mutex_unlock(&add_mutex);
}

void after_fork_child() noexcept
{
    pthread_mutex_unlock(&thread_mutex);
    pthread_mutex_unlock(&refresh_mutex);
    pthread_mutex_unlock(&add_mutex);
    init_wake();
    running.store(false, std::memory_order_relaxed);
    stop_requested = false;
    // A process of its own, perhaps soon of another user: its refusals are its own to report.
    const int count = followers.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) {
        forget_reports(table[i]);
    }
    clock_attention.fetch_and(~kSharedReport, std::memory_order_relaxed);
    if (count > 0) {
        clock_attention.fetch_or(kSharedPoll, std::memory_order_relaxed);
    }
}

void init_once() noexcept
{
    struct timespec resolution;
    poll_clock = clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) == 0 && resolution.tv_sec == 0 &&
                         resolution.tv_nsec <= kPollEveryNs
                     ? CLOCK_MONOTONIC_COARSE
                     : CLOCK_MONOTONIC;
    init_wake();
    // Once per loaded module: a server that starts the module twice (Apache) must not take the
    // locks twice at a fork.
    static bool fork_handlers = false;
    if (!fork_handlers) {
        pthread_atfork(before_fork, after_fork_parent, after_fork_child);
        fork_handlers = true;
    }
}

}  // namespace

int follow_shared_file(const char *path, const char *owner_key,
                       const TrustedOwners &owners) noexcept
{
    if (!path || !*path || std::strlen(path) >= PATH_MAX) {
        return -1;
    }
    const char *key = owner_key ? owner_key : "";
    auto find = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(table[i].path, path) == 0 &&
                std::strcmp(table[i].owner_key, key) == 0 &&
                table[i].owners.trust_self == owners.trust_self) {
                return i;
            }
        }
        return -1;
    };
    int found = find(followers.load(std::memory_order_acquire));
    if (found >= 0) {
        return found;
    }
    pthread_mutex_lock(&add_mutex);
    const int count = followers.load(std::memory_order_relaxed);
    found = find(count);
    if (found < 0 && count < kMaxFollowed) {
        if (count == 0) {
            init_once();
        }
        Follower &f = table[count];
        std::snprintf(f.path, sizeof f.path, "%s", path);
        std::snprintf(f.owner_key, sizeof f.owner_key, "%s", key);
        f.owners = owners;
        forget_reading(f);
        followers.store(count + 1, std::memory_order_release);
        // Not read yet: readers poll until a request start reads it.
        clock_attention.fetch_or(kSharedPoll, std::memory_order_relaxed);
        found = count;
    }
    pthread_mutex_unlock(&add_mutex);
    return found;
}

const char *followed_file(int follower) noexcept
{
    return known(follower) ? table[follower].path : "";
}

void check_shared_file_now(int follower) noexcept
{
    if (!known(follower)) {
        return;
    }
    pthread_mutex_lock(&refresh_mutex);
    refresh_one(follower);
    pthread_mutex_unlock(&refresh_mutex);
    if (!running.load(std::memory_order_relaxed)) {
        start_refresher();
    }
}

void stop_following() noexcept
{
    if (running.load(std::memory_order_relaxed)) {
        pthread_mutex_lock(&thread_mutex);
        stop_requested = true;
        pthread_cond_signal(&wake);
        pthread_mutex_unlock(&thread_mutex);
        pthread_join(refresher, nullptr);
        running.store(false, std::memory_order_relaxed);
    }
    // A module started again reads its settings again; until then the copies are off, and readers
    // that kept a state of one read it again.
    pthread_mutex_lock(&add_mutex);
    pthread_mutex_lock(&refresh_mutex);
    const int count = followers.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) {
        SharedRead off;
        off.status = STATUS_OFF;
        publish(i, off);
        forget_reading(table[i]);
        forget_reports(table[i]);
        table[i].path[0] = '\0';
    }
    followers.store(0, std::memory_order_release);
    pthread_mutex_unlock(&refresh_mutex);
    pthread_mutex_unlock(&add_mutex);
    clock_attention.fetch_and(~(kSharedMocked | kSharedPoll | kSharedReport),
                              std::memory_order_relaxed);
}

uint32_t poll_shared_file() noexcept
{
    const int64_t now = clock_ns(poll_clock);
    if (now - last_refresh_ns.load(std::memory_order_relaxed) >= kPollEveryNs &&
        pthread_mutex_trylock(&refresh_mutex) == 0) {
        refresh_all_locked();
        pthread_mutex_unlock(&refresh_mutex);
    }
    return clock_attention.load(std::memory_order_acquire);
}

void read_snapshot(int follower, SharedSnapshot *out) noexcept
{
    if (follower < 0 || follower >= kMaxFollowed) {
        *out = SharedSnapshot{};
        return;
    }
    const AtomicState &copy = table[follower].copy;
    const std::atomic<uint64_t> &sequence = sequence_of(follower);
    for (;;) {
        const uint64_t before = sequence.load(std::memory_order_acquire);
        if (before & 1) {
            continue;
        }
        out->status = static_cast<SharedStatus>(copy.status.load(std::memory_order_acquire));
        out->reason = static_cast<SharedRefusal>(copy.reason.load(std::memory_order_acquire));
        out->expired = copy.expired.load(std::memory_order_acquire);
        load_state(copy, &out->state);
        if (sequence.load(std::memory_order_relaxed) == before) {
            out->publication = before >> 1;
            return;
        }
    }
}

bool read_mocked_state(int follower, SharedState *out, uint64_t *version) noexcept
{
    SharedSnapshot snapshot;
    read_snapshot(follower, &snapshot);
    *out = snapshot.state;
    if (version) {
        *version = snapshot.publication << 1;  // the even sequence it was read at
    }
    return snapshot.status == STATUS_FOLLOWED && snapshot.state.clock.mode != MODE_REAL;
}

uint64_t snapshot_publication(int follower) noexcept
{
    return shared_copy_version(follower) >> 1;
}

bool take_unreported_refusals(int *follower, uint32_t *reasons) noexcept
{
    const int count = followers.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        const uint32_t bits = table[i].unreported.exchange(0, std::memory_order_acq_rel);
        if (bits != 0) {
            *follower = i;
            *reasons = bits;
            return true;
        }
    }
    clock_attention.fetch_and(~kSharedReport, std::memory_order_relaxed);
    return false;
}

bool refresher_running() noexcept
{
    return running.load(std::memory_order_relaxed);
}

const char *describe_follower_refusal(int follower, SharedRefusal reason, char *out,
                                      size_t room) noexcept
{
    if (!known(follower)) {
        std::snprintf(out, room, "%s", refusal_text(reason));
        return out;
    }
    const Follower &f = table[follower];
    pthread_mutex_lock(&refresh_mutex);
    if (f.last_read.status == STATUS_REFUSED && f.last_read.reason == reason) {
        describe_refusal(f.path, f.last_read, out, room);
    } else {
        std::snprintf(out, room, "the shared clock file %s %s", f.path, refusal_text(reason));
    }
    pthread_mutex_unlock(&refresh_mutex);
    return out;
}

bool first_announcement(int follower) noexcept
{
    return known(follower) && !table[follower].announced.exchange(true, std::memory_order_relaxed);
}

}  // namespace warpkit
