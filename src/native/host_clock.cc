// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/host_clock.h"

#include <dlfcn.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "src/native/import_slots.h"

namespace warpkit {

namespace installed_instants {

std::atomic<bool> ever_mocked{false};
__thread MockedNow *installed WARPKIT_STATIC_TLS = nullptr;

}  // namespace installed_instants

namespace {

using installed_instants::ever_mocked;
using installed_instants::installed;

MockedNow *applying() noexcept
{
    if (!ever_mocked.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    MockedNow *now = installed;
    return now && *now->current == now->frame ? now : nullptr;
}

enum Import { GETTIMEOFDAY, TIME, CLOCK_GETTIME, NANOSLEEP, USLEEP, SLEEP, IMPORT_COUNT };

int stand_in_gettimeofday(struct timeval *tv, void *tz) noexcept;
time_t stand_in_time(time_t *out) noexcept;
int stand_in_clock_gettime(clockid_t id, struct timespec *ts) noexcept;
int stand_in_nanosleep(const struct timespec *req, struct timespec *rem) noexcept;
int stand_in_usleep(useconds_t usec) noexcept;
unsigned int stand_in_sleep(unsigned int seconds) noexcept;

// What each import is, the module's stand-in, and what a call not answered by the module reaches:
// what the host itself would call. The module is loaded with RTLD_DEEPBIND, so its own references
// to the C library, and even a lookup in the default scope made from it, find the C library first
// where a preloaded library (libfaketime) comes first for the host. The main program's search list
// is the global scope the host's lazy binding searches, preloads included.
struct ImportInfo {
    const char *symbol;
    void *stand_in;
    void *real;
    bool adopted;
};

void *as_host_binds(const char *symbol, void *library_own) noexcept
{
    static void *const main_program = dlopen(nullptr, RTLD_LAZY);
    void *found = main_program ? dlsym(main_program, symbol) : nullptr;
    return found ? found : library_own;
}

ImportInfo imports[IMPORT_COUNT] = {
    {"gettimeofday", reinterpret_cast<void *>(&stand_in_gettimeofday),
     as_host_binds(
         "gettimeofday",
         reinterpret_cast<void *>(static_cast<int (*)(struct timeval *, void *)>(&::gettimeofday))),
     false},
    {"time", reinterpret_cast<void *>(&stand_in_time),
     as_host_binds("time", reinterpret_cast<void *>(&::time)), false},
    {"clock_gettime", reinterpret_cast<void *>(&stand_in_clock_gettime),
     as_host_binds("clock_gettime", reinterpret_cast<void *>(&::clock_gettime)), false},
    {"nanosleep", reinterpret_cast<void *>(&stand_in_nanosleep),
     as_host_binds("nanosleep", reinterpret_cast<void *>(&::nanosleep)), false},
    {"usleep", reinterpret_cast<void *>(&stand_in_usleep),
     as_host_binds("usleep", reinterpret_cast<void *>(&::usleep)), false},
    {"sleep", reinterpret_cast<void *>(&stand_in_sleep),
     as_host_binds("sleep", reinterpret_cast<void *>(&::sleep)), false},
};

// The C library's functions throw nothing: called through noexcept types, the stand-ins end in a
// jump to them instead of a call.
template <typename Fn>
Fn real(Import which) noexcept
{
    return reinterpret_cast<Fn>(imports[which].real);
}

// Out of line, so the real clock's path is a load and a jump.
__attribute__((noinline)) int mocked_gettimeofday(const MockedNow *now, struct timeval *tv,
                                                  void *tz) noexcept
{
    if (tz) {
        struct timeval ignored;
        real<int (*)(struct timeval *, void *) noexcept>(GETTIMEOFDAY)(&ignored, tz);
    }
    if (tv) {
        tv->tv_sec = static_cast<time_t>(now->instant.sec);
        tv->tv_usec = static_cast<suseconds_t>(now->instant.usec);
    }
    return 0;
}

int stand_in_gettimeofday(struct timeval *tv, void *tz) noexcept
{
    const MockedNow *now = applying();
    if (!now) {
        return real<int (*)(struct timeval *, void *) noexcept>(GETTIMEOFDAY)(tv, tz);
    }
    return mocked_gettimeofday(now, tv, tz);
}

time_t stand_in_time(time_t *out) noexcept
{
    const MockedNow *now = applying();
    if (!now) {
        return real<time_t (*)(time_t *) noexcept>(TIME)(out);
    }
    const auto sec = static_cast<time_t>(now->instant.sec);
    if (out) {
        *out = sec;
    }
    return sec;
}

int stand_in_clock_gettime(clockid_t id, struct timespec *ts) noexcept
{
    const MockedNow *now = applying();
    if (now && ts && id == CLOCK_REALTIME) {
        ts->tv_sec = static_cast<time_t>(now->instant.sec);
        ts->tv_nsec = static_cast<long>(now->instant.usec * 1000);
        return 0;
    }
    if (now && ts && now->has_monotonic && id == CLOCK_MONOTONIC) {
        ts->tv_sec = static_cast<time_t>(now->monotonic_ns / 1000000000);
        ts->tv_nsec = static_cast<long>(now->monotonic_ns % 1000000000);
        return 0;
    }
    return real<int (*)(clockid_t, struct timespec *) noexcept>(CLOCK_GETTIME)(id, ts);
}

int stand_in_nanosleep(const struct timespec *req, struct timespec *rem) noexcept
{
    MockedNow *now = applying();
    if (!now || !now->sleep_for) {
        return real_nanosleep(req, rem);
    }
    return now->sleep_for(now, req, rem);
}

int stand_in_usleep(useconds_t usec) noexcept
{
    MockedNow *now = applying();
    if (!now || !now->sleep_for) {
        return real<int (*)(useconds_t) noexcept>(USLEEP)(usec);
    }
    const struct timespec req = {static_cast<time_t>(usec / 1000000),
                                 static_cast<long>(usec % 1000000) * 1000};
    struct timespec rem;
    return now->sleep_for(now, &req, &rem);
}

unsigned int stand_in_sleep(unsigned int seconds) noexcept
{
    MockedNow *now = applying();
    if (!now || !now->sleep_for) {
        return real<unsigned int (*)(unsigned int) noexcept>(SLEEP)(seconds);
    }
    const struct timespec req = {static_cast<time_t>(seconds), 0};
    struct timespec rem = {0, 0};
    if (now->sleep_for(now, &req, &rem) == 0) {
        return 0;
    }
    // The C library rounds what is left to the nearest second.
    return static_cast<unsigned int>(rem.tv_sec) + (rem.tv_nsec >= 500000000L ? 1 : 0);
}

constexpr size_t kCapacity = 64;
ImportSlot redirected[kCapacity];
size_t redirected_count = 0;
const void *host_base = nullptr;  // the object of the first redirection: the host's own

bool already_redirected(const void *base) noexcept
{
    for (size_t i = 0; i < redirected_count; ++i) {
        if (object_base(redirected[i].slot) == base) {
            return true;
        }
    }
    return false;
}

}  // namespace

size_t redirect_host_clock(const void *address) noexcept
{
    const void *base = object_base(address);
    // The module's own calls must reach the C library, never its own stand-ins.
    if (!base || base == object_base(reinterpret_cast<const void *>(&stand_in_time))) {
        return 0;
    }
    if (already_redirected(base)) {
        return 1;
    }
    if (!host_base) {
        host_base = base;
    }
    size_t total = 0;
    for (ImportInfo &import : imports) {
        const size_t changed =
            redirect_imports(address, import.symbol, import.stand_in, redirected + redirected_count,
                             kCapacity - redirected_count);
        // A slot not yet bound lazily holds the object's own resolver stub, which would rebind
        // it: only a function of another object is worth calling on. Only the host's own slots
        // count: an extension loaded with RTLD_DEEPBIND binds to the C library, past a preload.
        for (size_t i = 0; i < changed && !import.adopted && base == host_base; ++i) {
            void *original = redirected[redirected_count + i].original;
            if (object_base(original) != base) {
                import.real = original;
                import.adopted = true;
            }
        }
        redirected_count += changed;
        total += changed;
    }
    return total;
}

MockedNow *mocked_now_of_running_call() noexcept
{
    return applying();
}

void remove_inner_mocked_now(const MockedNow *now) noexcept
{
    // Each C stack's calls end innermost first, but only the list it belongs to can hold it.
    for (MockedNow **link = &installed; *link; link = &(*link)->outer) {
        if (*link == now) {
            *link = now->outer;
            return;
        }
    }
}

MockedNow *swap_mocked_now(MockedNow *running) noexcept
{
    MockedNow *stopping = installed;
    installed = running;
    return stopping;
}

size_t redirect_library_clock(const char *name) noexcept
{
    const void *found[8];
    const size_t count = objects_named(name, found, 8);
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += redirect_host_clock(found[i]);
    }
    return total;
}

size_t redirected_objects(RedirectedObject *out, size_t capacity) noexcept
{
    size_t count = 0;
    for (size_t i = 0; i < redirected_count; ++i) {
        const void *base = object_base(redirected[i].slot);
        size_t k = 0;
        while (k < count && out[k].base != base) {
            ++k;
        }
        if (k == count) {
            if (count == capacity) {
                continue;
            }
            Dl_info info{};
            const char *file = dladdr(base, &info) && info.dli_fname ? info.dli_fname : "";
            out[count++] = {base, file, 0};
        }
        ++out[k].imports;
    }
    return count;
}

void restore_host_clock() noexcept
{
    while (redirected_count > 0) {
        restore_import(redirected[--redirected_count]);
    }
    for (ImportInfo &import : imports) {
        if (import.adopted) {
            import.real = as_host_binds(import.symbol, import.real);
        }
        import.adopted = false;
    }
    host_base = nullptr;
}

int real_gettimeofday(struct timeval *tv) noexcept
{
    return real<int (*)(struct timeval *, void *) noexcept>(GETTIMEOFDAY)(tv, nullptr);
}

time_t real_time() noexcept
{
    return real<time_t (*)(time_t *) noexcept>(TIME)(nullptr);
}

int real_clock_gettime(clockid_t id, struct timespec *ts) noexcept
{
    return real<int (*)(clockid_t, struct timespec *) noexcept>(CLOCK_GETTIME)(id, ts);
}

int64_t real_monotonic_ns() noexcept
{
    struct timespec ts;
    real<int (*)(clockid_t, struct timespec *) noexcept>(CLOCK_GETTIME)(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int real_nanosleep(const struct timespec *req, struct timespec *rem) noexcept
{
    return real<int (*)(const struct timespec *, struct timespec *) noexcept>(NANOSLEEP)(req, rem);
}

}  // namespace warpkit
