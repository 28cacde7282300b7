// SPDX-License-Identifier: BSD-3-Clause
#include <sys/select.h>

#include <cerrno>

#include "src/native/import_slots.h"
#include "src/native/waits.h"

namespace warpkit {

namespace {

using select_fn = int (*)(int, fd_set *, fd_set *, fd_set *, struct timeval *);

// What a call not answered by the module reaches: the C library, or whatever the host's slot held
// before (another preloaded library's select() stays in force).
select_fn real_select = &::select;
bool adopted = false;

constexpr size_t kCapacity = 16;
ImportSlot redirected[kCapacity];
size_t redirected_count = 0;

int stand_in_select(int nfds, fd_set *readfds, fd_set *writefds, fd_set *exceptfds,
                    struct timeval *timeout) noexcept
{
    MockedNow *now = mocked_now_of_running_call();
    // A timeout select() refuses (EINVAL) is the host's to answer.
    if (!now || !now->waits || !timeout || timeout->tv_sec < 0 || timeout->tv_usec < 0 ||
        timeout->tv_usec >= kUsecPerSec || (timeout->tv_sec == 0 && timeout->tv_usec == 0)) {
        return real_select(nfds, readfds, writefds, exceptfds, timeout);
    }
    // All of it: the clock moves on by the whole timeout, however long.
    const TimeValue asked = {static_cast<int64_t>(timeout->tv_sec),
                             static_cast<int64_t>(timeout->tv_usec)};
    const int64_t real_us = now->waits->real_wait_us(now, asked);
    struct timeval real_timeout;
    real_timeout.tv_sec = static_cast<time_t>(real_us / 1000000);
    real_timeout.tv_usec = static_cast<suseconds_t>(real_us % 1000000);
    const int result = real_select(nfds, readfds, writefds, exceptfds, &real_timeout);
    const int error = errno;
    if (result >= 0) {
        now->waits->waited(now, asked, result == 0);
    }
    if (result == 0) {
        timeout->tv_sec = 0;
        timeout->tv_usec = 0;
    }
    errno = error;
    return result;
}

}  // namespace

size_t redirect_host_waits(const void *address) noexcept
{
    const void *base = object_base(address);
    if (!base || base == object_base(reinterpret_cast<const void *>(&stand_in_select))) {
        return 0;
    }
    for (size_t i = 0; i < redirected_count; ++i) {
        if (object_base(redirected[i].slot) == base) {
            return 1;
        }
    }
    const size_t changed =
        redirect_imports(address, "select", reinterpret_cast<void *>(&stand_in_select),
                         redirected + redirected_count, kCapacity - redirected_count);
    // A slot not yet bound lazily holds the object's own resolver stub: only a function of
    // another object is worth calling on.
    for (size_t i = 0; i < changed && !adopted; ++i) {
        void *original = redirected[redirected_count + i].original;
        if (object_base(original) != base) {
            real_select = reinterpret_cast<select_fn>(original);
            adopted = true;
        }
    }
    redirected_count += changed;
    return changed;
}

void restore_host_waits() noexcept
{
    while (redirected_count > 0) {
        restore_import(redirected[--redirected_count]);
    }
    real_select = &::select;
    adopted = false;
}

}  // namespace warpkit
