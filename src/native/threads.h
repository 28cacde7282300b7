// SPDX-License-Identifier: BSD-3-Clause
// The module's own background threads (the shared clock's refresher, the lease renewer): they
// wait on the monotonic clock and take no signal, so the process's signals stay with the
// engine's threads; and the clocks they read. Plain C++.
#pragma once

#include <pthread.h>
#include <signal.h>

#include <cstdint>
#include <ctime>

#include "src/native/timeval.h"

namespace warpkit {

// A clock's reading in nanoseconds.
inline int64_t clock_ns(clockid_t clock) noexcept
{
    struct timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The real time, as expiries are reckoned.
inline TimeValue realtime_now() noexcept
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return {static_cast<int64_t>(ts.tv_sec), static_cast<int64_t>(ts.tv_nsec / 1000)};
}

inline void init_monotonic_cond(pthread_cond_t *cond) noexcept
{
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(cond, &attr);
    pthread_condattr_destroy(&attr);
}

inline bool start_signal_free_thread(pthread_t *thread, void *(*main)(void *)) noexcept
{
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const bool started = pthread_create(thread, nullptr, main, nullptr) == 0;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}

}  // namespace warpkit
