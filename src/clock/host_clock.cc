#include "host_clock.h"

#include <sys/time.h>

#include <atomic>
#include <ctime>
#include <type_traits>

#include "import_slots.h"

namespace warpkit {

namespace {

// Until the first mocked call no thread pays more than one relaxed load per read of the clock.
std::atomic<bool> ever_mocked{false};
thread_local const MockedNow *installed = nullptr;

// What the host's slots held: another preloaded clock (a process-wide faker) stays in force for
// every read the module does not answer itself.
using GettimeofdayFn = int (*)(struct timeval *, void *);
using TimeFn = time_t (*)(time_t *);
GettimeofdayFn real_gettimeofday = [](struct timeval *tv, void *tz) { return gettimeofday(tv, tz); };
TimeFn real_time = [](time_t *out) { return time(out); };

const MockedNow *applying() noexcept
{
    if (!ever_mocked.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    const MockedNow *now = installed;
    return now && *now->current == now->frame ? now : nullptr;
}

int read_gettimeofday(struct timeval *tv, void *tz) noexcept
{
    const MockedNow *now = applying();
    if (!now) {
        return real_gettimeofday(tv, tz);
    }
    if (tz) {
        struct timeval ignored;
        real_gettimeofday(&ignored, tz);
    }
    if (tv) {
        tv->tv_sec = static_cast<time_t>(now->instant.sec);
        tv->tv_usec = static_cast<suseconds_t>(now->instant.usec);
    }
    return 0;
}

time_t read_time(time_t *out) noexcept
{
    const MockedNow *now = applying();
    if (!now) {
        return real_time(out);
    }
    const auto sec = static_cast<time_t>(now->instant.sec);
    if (out) {
        *out = sec;
    }
    return sec;
}

constexpr size_t kCapacity = 32;
ImportSlot redirected[kCapacity];
size_t redirected_count = 0;

// A slot not yet bound lazily holds the object's own resolver stub, which would rebind it: only a
// function of another object is worth calling on.
template <typename Fn>
void adopt_original(Fn *real, const ImportSlot &slot, const void *base) noexcept
{
    static bool adopted[2];
    bool &done = adopted[std::is_same_v<Fn, TimeFn>];
    if (!done && object_base(slot.original) != base) {
        *real = reinterpret_cast<Fn>(slot.original);
        done = true;
    }
}

size_t redirect(const void *address, const void *base, const char *symbol, void *reader) noexcept
{
    const size_t changed = redirect_imports(address, symbol, reader, redirected + redirected_count,
                                            kCapacity - redirected_count);
    for (size_t i = 0; i < changed; ++i) {
        const ImportSlot &slot = redirected[redirected_count + i];
        if (reader == reinterpret_cast<void *>(&read_time)) {
            adopt_original(&real_time, slot, base);
        } else {
            adopt_original(&real_gettimeofday, slot, base);
        }
    }
    redirected_count += changed;
    return changed;
}

}  // namespace

void install_mocked_now(MockedNow *now) noexcept
{
    if (!ever_mocked.load(std::memory_order_relaxed)) {
        ever_mocked.store(true, std::memory_order_relaxed);
    }
    now->outer = installed;
    installed = now;
}

void remove_mocked_now(const MockedNow *now) noexcept
{
    installed = now->outer;
}

size_t redirect_host_clock(const void *address) noexcept
{
    const void *base = object_base(address);
    // The module's own reads must reach the C library, never its own readers.
    if (!base || base == object_base(reinterpret_cast<const void *>(&read_time))) {
        return 0;
    }
    // Each object once: a second pass would find the slots already ours.
    for (size_t i = 0; i < redirected_count; ++i) {
        if (object_base(redirected[i].slot) == base) {
            return 1;
        }
    }
    return redirect(address, base, "gettimeofday", reinterpret_cast<void *>(&read_gettimeofday)) +
           redirect(address, base, "time", reinterpret_cast<void *>(&read_time));
}

void restore_host_clock() noexcept
{
    while (redirected_count > 0) {
        restore_import(redirected[--redirected_count]);
    }
}

}  // namespace warpkit
