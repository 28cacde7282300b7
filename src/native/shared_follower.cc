// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_follower.h"

#include <pthread.h>
#include <signal.h>

#include <climits>
#include <cstring>
#include <ctime>

namespace warpkit {

std::atomic<uint32_t> clock_attention{0};
bool shared_file_followed = false;
std::atomic<uint64_t> shared_copy_sequence{0};

namespace {

constexpr int64_t kRefreshEveryNs = 5000000;  // the refresher thread
constexpr int64_t kPollEveryNs = 4000000;     // readers without one
// A file changed this recently may be changed again within the same tick of the file system's
// clock, and by a file that reuses its inode: its lstat() proves nothing yet.
constexpr int64_t kSettledAfterNs = 50000000;

char path[PATH_MAX];
TrustedOwners owners;
clockid_t poll_clock = CLOCK_MONOTONIC;

pthread_mutex_t refresh_mutex = PTHREAD_MUTEX_INITIALIZER;  // one refresher at a time
FileIdentity identity;                                      // under refresh_mutex
bool identity_settled = false;                              // under refresh_mutex
SharedRead last_read;                                       // under refresh_mutex
bool expiry_pending = false;                                // under refresh_mutex
std::atomic<int64_t> last_refresh_ns{INT64_MIN / 2};

// The copy, under the sequence lock shared_copy_sequence (written under refresh_mutex).
std::atomic<uint64_t> &sequence = shared_copy_sequence;
// One atomic per field of the state, made from the record's list: copying a whole struct under
// the sequence lock would be a data race.
struct AtomicState {
    std::atomic<uint32_t> status{STATUS_OFF};
    std::atomic<uint32_t> reason{REFUSED_NONE};
    std::atomic<bool> expired{false};
#define WARPKIT_FIELD_ATOMIC(type, name, member, offset) std::atomic<type> name{};
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_ATOMIC)
#undef WARPKIT_FIELD_ATOMIC
} copy;

// The state's fields stored with release, loaded with acquire.
void store_state(const SharedState &from) noexcept
{
#define WARPKIT_FIELD_STORE(type, name, member, offset) \
    copy.name.store(static_cast<type>(from.member), std::memory_order_release);
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_STORE)
#undef WARPKIT_FIELD_STORE
}

void load_state(SharedState *to) noexcept
{
#define WARPKIT_FIELD_LOAD(type, name, member, offset) \
    to->member = static_cast<decltype(to->member)>(copy.name.load(std::memory_order_acquire));
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_LOAD)
#undef WARPKIT_FIELD_LOAD
}

std::atomic<uint32_t> reported{0};
std::atomic<uint32_t> unreported{0};

pthread_mutex_t thread_mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t wake;
bool stop_requested = false;  // under thread_mutex
std::atomic<bool> running{false};
pthread_t refresher;

int64_t ns_on(clockid_t clock) noexcept
{
    struct timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool same(const SharedRead &read, bool expired, const SharedSnapshot &now) noexcept
{
    return read.status == now.status && read.reason == now.reason && expired == now.expired &&
           shared_fields_equal(read.state, now.state);
}

// An expired state is published as it is, but real: readers never look at the expiry.
void publish(SharedRead read, bool expired = false) noexcept
{
    if (expired) {
        read.state.clock.mode = MODE_REAL;
    }
    SharedSnapshot now;
    read_snapshot(&now);
    if (!same(read, expired, now)) {
        // Each field stored with release after the odd sequence, read with acquire before the
        // sequence is read again: a reader that sees any new field sees the odd sequence too.
        const uint64_t s = sequence.load(std::memory_order_relaxed);
        sequence.store(s + 1, std::memory_order_relaxed);
        copy.status.store(read.status, std::memory_order_release);
        copy.reason.store(read.reason, std::memory_order_release);
        copy.expired.store(expired, std::memory_order_release);
        store_state(read.state);
        sequence.store(s + 2, std::memory_order_release);
    }
    const bool mocked = read.status == STATUS_FOLLOWED && read.state.clock.mode != MODE_REAL;
    if (mocked) {
        clock_attention.fetch_or(kSharedMocked, std::memory_order_release);
    } else {
        clock_attention.fetch_and(~kSharedMocked, std::memory_order_release);
    }
    if (read.status == STATUS_REFUSED) {
        const uint32_t bit = 1u << read.reason;
        if ((reported.fetch_or(bit, std::memory_order_relaxed) & bit) == 0) {
            unreported.fetch_or(bit, std::memory_order_relaxed);
            clock_attention.fetch_or(kSharedReport, std::memory_order_release);
        }
    }
}

TimeValue real_now() noexcept
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return {static_cast<int64_t>(ts.tv_sec), static_cast<int64_t>(ts.tv_nsec / 1000)};
}

// Under refresh_mutex.
void refresh_locked() noexcept
{
    last_refresh_ns.store(ns_on(poll_clock), std::memory_order_relaxed);
    // An unchanged file is not read again; a mocked state with an expiry is still looked at until
    // it has expired, and is published real from then on.
    const bool unchanged = identity_settled && unchanged_since(path, identity);
    if (unchanged && !expiry_pending) {
        return;
    }
    if (!unchanged) {
        last_read = read_shared_file(path, owners, &identity);
        identity_settled =
            !identity.exists || ns_on(CLOCK_REALTIME) - identity.ctime_ns > kSettledAfterNs;
    }
    const bool mocked = last_read.status == STATUS_FOLLOWED && last_read.state.clock.mode != MODE_REAL;
    const bool expired = mocked && shared_expired(last_read.state, real_now());
    expiry_pending = mocked && has_expiry(last_read.state) && !expired;
    if (unchanged && !expired) {
        return;
    }
    publish(last_read, expired);
}

void refresh() noexcept
{
    pthread_mutex_lock(&refresh_mutex);
    refresh_locked();
    pthread_mutex_unlock(&refresh_mutex);
}

void *refresher_main(void *) noexcept
{
    pthread_mutex_lock(&thread_mutex);
    while (!stop_requested) {
        const int64_t at = ns_on(CLOCK_MONOTONIC) + kRefreshEveryNs;
        const struct timespec deadline = {static_cast<time_t>(at / 1000000000),
                                          static_cast<long>(at % 1000000000)};
        pthread_cond_timedwait(&wake, &thread_mutex, &deadline);
        if (stop_requested) {
            break;
        }
        pthread_mutex_unlock(&thread_mutex);
        refresh();
        pthread_mutex_lock(&thread_mutex);
    }
    pthread_mutex_unlock(&thread_mutex);
    return nullptr;
}

void init_wake() noexcept
{
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&wake, &attr);
    pthread_condattr_destroy(&attr);
}

void start_refresher() noexcept
{
    pthread_mutex_lock(&thread_mutex);
    if (!running.load(std::memory_order_relaxed)) {
        stop_requested = false;
        // The thread takes no signal: the process's signals stay with the engine's threads.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        if (pthread_create(&refresher, nullptr, refresher_main, nullptr) == 0) {
            running.store(true, std::memory_order_relaxed);
            clock_attention.fetch_and(~kSharedPoll, std::memory_order_release);
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    pthread_mutex_unlock(&thread_mutex);
}

// fork(): no refresher takes the copy half-written into the child, where no thread runs: its
// readers poll until a request starts one.
void before_fork() noexcept
{
    pthread_mutex_lock(&refresh_mutex);
    pthread_mutex_lock(&thread_mutex);
}

void after_fork_parent() noexcept
{
    pthread_mutex_unlock(&thread_mutex);
    pthread_mutex_unlock(&refresh_mutex);
}

void after_fork_child() noexcept
{
    pthread_mutex_unlock(&thread_mutex);
    pthread_mutex_unlock(&refresh_mutex);
    init_wake();
    running.store(false, std::memory_order_relaxed);
    stop_requested = false;
    // A process of its own, perhaps soon of another user: its refusals are its own to report.
    reported.store(0, std::memory_order_relaxed);
    unreported.store(0, std::memory_order_relaxed);
    clock_attention.fetch_and(~kSharedReport, std::memory_order_relaxed);
    clock_attention.fetch_or(kSharedPoll, std::memory_order_relaxed);
}

}  // namespace

void follow_shared_file(const char *file, const TrustedOwners &trusted) noexcept
{
    if (shared_file_followed || !file || !*file) {
        return;
    }
    std::strncpy(path, file, sizeof path - 1);
    owners = trusted;
    struct timespec resolution;
    poll_clock = clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) == 0 &&
                         resolution.tv_sec == 0 && resolution.tv_nsec <= kPollEveryNs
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
    shared_file_followed = true;
    // Not read yet: a server's parent runs this as root, its workers check as the user they run
    // as, at their first request (or their readers' first poll).
    clock_attention.fetch_or(kSharedPoll, std::memory_order_relaxed);
}

const char *followed_file() noexcept
{
    return shared_file_followed ? path : "";
}

void check_shared_file_now() noexcept
{
    if (!shared_file_followed) {
        return;
    }
    refresh();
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
    // A module started again reads its settings again; until then the copy is off, and readers
    // that kept a state of it read it again.
    pthread_mutex_lock(&refresh_mutex);
    SharedRead off;
    off.status = STATUS_OFF;
    publish(off);
    pthread_mutex_unlock(&refresh_mutex);
    shared_file_followed = false;
    identity = FileIdentity{};
    identity_settled = false;
    last_read = SharedRead{};
    expiry_pending = false;
    clock_attention.fetch_and(~(kSharedMocked | kSharedPoll | kSharedReport), std::memory_order_relaxed);
}

uint32_t poll_shared_file() noexcept
{
    const int64_t now = ns_on(poll_clock);
    if (now - last_refresh_ns.load(std::memory_order_relaxed) >= kPollEveryNs &&
        pthread_mutex_trylock(&refresh_mutex) == 0) {
        refresh_locked();
        pthread_mutex_unlock(&refresh_mutex);
    }
    return clock_attention.load(std::memory_order_acquire);
}

void read_snapshot(SharedSnapshot *out) noexcept
{
    for (;;) {
        const uint64_t before = sequence.load(std::memory_order_acquire);
        if (before & 1) {
            continue;
        }
        out->status = static_cast<SharedStatus>(copy.status.load(std::memory_order_acquire));
        out->reason = static_cast<SharedRefusal>(copy.reason.load(std::memory_order_acquire));
        out->expired = copy.expired.load(std::memory_order_acquire);
        load_state(&out->state);
        if (sequence.load(std::memory_order_relaxed) == before) {
            out->publication = before >> 1;
            return;
        }
    }
}

bool read_mocked_state(SharedState *out, uint64_t *version) noexcept
{
    for (;;) {
        const uint64_t before = sequence.load(std::memory_order_acquire);
        if (before & 1) {
            continue;
        }
        const bool followed = copy.status.load(std::memory_order_acquire) == STATUS_FOLLOWED;
        load_state(out);
        if (sequence.load(std::memory_order_relaxed) == before) {
            if (version) {
                *version = before;
            }
            return followed && out->clock.mode != MODE_REAL;
        }
    }
}

uint64_t snapshot_publication() noexcept
{
    return sequence.load(std::memory_order_acquire) >> 1;
}

uint32_t take_unreported_refusals() noexcept
{
    clock_attention.fetch_and(~kSharedReport, std::memory_order_relaxed);
    return unreported.exchange(0, std::memory_order_acq_rel);
}

bool refresher_running() noexcept
{
    return running.load(std::memory_order_relaxed);
}

}  // namespace warpkit
