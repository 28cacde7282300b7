// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_lease.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "src/native/threads.h"

namespace warpkit {

namespace {

// Keeps up to kMaxLeases file states from expiring by rewriting their expiry from one background
// thread. keep_renewed() fills a free slot and starts the thread or wakes it; the thread sleeps
// until the earliest due time, then renew_due() passes renew() to update_shared_file() for each
// due lease. The table and both thread flags are shared under one mutex, which is also held during
// a renewal. The thread ends itself once no lease is active, and must be joined before its handle
// is reused.
constexpr int kMaxLeases = 16;
constexpr int64_t kNsPerUs = 1000;

struct Lease {
    bool active = false;
    char path[PATH_MAX];
    TrustedOwners owners;
    uint64_t generation = 0;
    TimeValue span = {0, 0};
    int64_t next_ns = 0;  // on the monotonic clock
};

pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t wake;
Lease leases[kMaxLeases];
bool running = false;         // under mutex
bool thread_to_join = false;  // under mutex: a thread was started and not joined yet
pthread_t renewer;

// A third of the span, at least 50 ms.
int64_t renew_every_ns(const TimeValue &span) noexcept
{
    // 128 bits keep a huge span from overflowing in the multiplication. A span of 30 s gives 10 s;
    // one of 90 ms gives 30 ms, raised to 50 ms.
    const __int128 ns = (static_cast<__int128>(span.sec) * 1000000 + span.usec) * kNsPerUs / 3;
    return ns < 50000000 ? 50000000 : ns > INT64_MAX / 2 ? INT64_MAX / 2 : static_cast<int64_t>(ns);
}

bool renew(const SharedRead &before, SharedState *after, void *context) noexcept
{
    const Lease &lease = *static_cast<const Lease *>(context);
    // Another generation means someone has written the file since, so declining leaves that newer
    // state alone.
    if (before.status != STATUS_FOLLOWED || before.state.generation != lease.generation ||
        !has_expiry(before.state)) {
        return false;
    }
    *after = before.state;
    // Counted from the real time now, not from the old expiry, so early renewals don't pile up.
    after->expiry = timeval_add(realtime_now(), lease.span);
    return true;
}

// Under mutex; the file's lock is taken with its bounded wait.
void renew_due(int64_t now) noexcept
{
    for (Lease &lease : leases) {
        if (!lease.active || now < lease.next_ns) {
            continue;
        }
        const WriteOutcome outcome = update_shared_file(lease.path, lease.owners, renew, &lease);
        if (outcome.written) {
            // The next renew() compares against this, so it must follow what was just written.
            lease.generation = outcome.state.generation;
        } else if (outcome.declined || outcome.refused != REFUSED_NONE) {
            lease.active = false;  // no longer ours
        }
        // Reached after other failures too: the lease stays active and is tried again one interval
        // later.
        lease.next_ns = now + renew_every_ns(lease.span);
    }
}

void *renewer_main(void *) noexcept
{
    pthread_mutex_lock(&mutex);
    for (;;) {
        int64_t next = INT64_MAX;
        bool any = false;
        for (const Lease &lease : leases) {
            if (lease.active) {
                any = true;
                next = lease.next_ns < next ? lease.next_ns : next;
            }
        }
        if (!any) {
            // Cleared under the mutex, so keep_renewed() either finds a thread that will see its
            // lease or knows to start one.
            running = false;
            break;
        }
        const struct timespec deadline = {static_cast<time_t>(next / 1000000000),
                                          static_cast<long>(next % 1000000000)};
        // The result doesn't matter: after a timeout, a signal or a spurious wakeup, renew_due()
        // checks each due time itself.
        pthread_cond_timedwait(&wake, &mutex, &deadline);
        renew_due(clock_ns(CLOCK_MONOTONIC));
    }
    pthread_mutex_unlock(&mutex);
    return nullptr;
}

void init_wake() noexcept
{
    init_monotonic_cond(&wake);
}

// A forked child renews nothing of its parent's.
void before_fork() noexcept
{
    // Held across the fork so that the child's copy of the table is not caught half changed.
    pthread_mutex_lock(&mutex);
}

void after_fork_parent() noexcept
{
    pthread_mutex_unlock(&mutex);
}

void after_fork_child() noexcept
{
    for (Lease &lease : leases) {
        lease.active = false;
    }
    // Threads don't survive a fork, so the child has none to wake or join.
    running = false;
    thread_to_join = false;
    init_wake();
    pthread_mutex_unlock(&mutex);
}

}  // namespace

int keep_renewed(const char *path, const TrustedOwners &owners, uint64_t generation,
                 const TimeValue &span) noexcept
{
    static bool initialised = false;
    pthread_mutex_lock(&mutex);
    if (!initialised) {
        init_wake();
        pthread_atfork(before_fork, after_fork_parent, after_fork_child);
        initialised = true;
    }
    int id = -1;
    for (int i = 0; i < kMaxLeases && id < 0; ++i) {
        if (!leases[i].active) {
            id = i;
        }
    }
    // A path that would be cut could name another file, so it gets no lease.
    if (id >= 0 && std::snprintf(leases[id].path, sizeof leases[id].path, "%s", path) <
                       static_cast<int>(sizeof leases[id].path)) {
        Lease &lease = leases[id];
        lease.owners = owners;
        lease.generation = generation;
        lease.span = span;
        lease.next_ns = clock_ns(CLOCK_MONOTONIC) + renew_every_ns(span);
        lease.active = true;
        if (!running) {
            if (thread_to_join) {
                // The last one has let go of the lock for good.
                pthread_join(renewer, nullptr);
                thread_to_join = false;
            }
            running = start_signal_free_thread(&renewer, renewer_main);
            thread_to_join = running;
            if (!running) {
                lease.active = false;
                id = -1;
            }
        } else {
            // The new lease may be due before the deadline the thread sleeps towards.
            pthread_cond_signal(&wake);
        }
    } else {
        id = -1;
    }
    pthread_mutex_unlock(&mutex);
    return id;
}

uint64_t end_lease(int lease) noexcept
{
    if (lease < 0 || lease >= kMaxLeases) {
        return 0;
    }
    pthread_mutex_lock(&mutex);
    const uint64_t generation = leases[lease].generation;
    leases[lease].active = false;
    pthread_cond_signal(&wake);
    pthread_mutex_unlock(&mutex);
    return generation;
}

}  // namespace warpkit

namespace warpkit {

void stop_renewing() noexcept
{
    pthread_mutex_lock(&mutex);
    for (Lease &lease : leases) {
        lease.active = false;
    }
    pthread_cond_signal(&wake);
    const bool join = thread_to_join;
    thread_to_join = false;
    pthread_mutex_unlock(&mutex);
    // Joined only after unlocking: the thread needs the mutex to see that no lease is left.
    if (join) {
        pthread_join(renewer, nullptr);
    }
}

}  // namespace warpkit
