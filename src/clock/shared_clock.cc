// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/shared_clock.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>


namespace warpkit {

namespace {

TrustedOwners owners;

void log_line(const char *format, const char *file, const char *detail) noexcept
{
    char line[2 * PATH_MAX];
    std::snprintf(line, sizeof line, format, file, detail);
    php_log_err(line);
}

// Each refusal once per process, in the error log: a web page's output stays as it is.
void report_refusals() noexcept
{
    uint32_t bits = take_unreported_refusals();
    for (uint32_t reason = 1; bits != 0 && reason < REFUSAL_COUNT; ++reason) {
        if (bits & (1u << reason)) {
            bits &= ~(1u << reason);
            log_line("warpkit: the shared clock file %s %s; the real clock is used.",
                     followed_file(), refusal_text(static_cast<SharedRefusal>(reason)));
        }
    }
}

// A user name or a numeric uid; looked up at startup, before a server drops its privileges.
void read_owner_setting() noexcept
{
    const char *owner = WARPKIT_G(shared_clock_owner);
    if (!owner || !*owner) {
        return;
    }
    char *end = nullptr;
    errno = 0;
    const unsigned long uid = std::strtoul(owner, &end, 10);
    if (*end == '\0' && errno == 0) {
        owners.has_extra = true;
        owners.extra = static_cast<uid_t>(uid);
        return;
    }
    struct passwd entry, *found = nullptr;
    char buffer[4096];
    if (getpwnam_r(owner, &entry, buffer, sizeof buffer, &found) == 0 && found) {
        owners.has_extra = true;
        owners.extra = found->pw_uid;
        return;
    }
    log_line("warpkit: warpkit.shared_clock_owner names no user (%s)%s; no other owner is trusted.",
             owner, "");
}

}  // namespace

const TrustedOwners &shared_clock_owners() noexcept
{
    return owners;
}

bool attend_shared_clock(uint32_t seen) noexcept
{
    if (seen & kSharedReport) {
        report_refusals();
    }
    if (seen & kSharedPoll) {
        seen = poll_shared_file();
    }
    return (seen & kSharedMocked) != 0;
}

void read_shared_seen() noexcept
{
    uint64_t version;
    SharedState seen;
    if (!read_mocked_state(&seen, &version)) {
        seen.clock.mode = MODE_REAL;
    }
    WARPKIT_G(shared_seen_state) = seen.clock;
    WARPKIT_G(shared_seen_version) = version;
}

bool shared_mocked_state(ClockState *out) noexcept
{
    if (shared_seen_mode() == MODE_REAL) {
        return false;
    }
    *out = WARPKIT_G(shared_seen_state);
    return true;
}

TimeValue shared_instant_at(const TimeValue &now) noexcept
{
    if (shared_seen_mode() == MODE_REAL) {
        return now;
    }
    return with_shared_offset(clock_instant(WARPKIT_G(shared_seen_state), now));
}

TimeValue shared_moving_now() noexcept
{
    if (shared_seen_mode() == MODE_REAL) {
        return read_real_clock();
    }
    return shared_instant_at(read_real_clock());
}

void shared_clock_startup() noexcept
{
    const char *file = WARPKIT_G(shared_clock);
    if (!file || !*file) {
        return;
    }
    read_owner_setting();
    follow_shared_file(file, owners);
}

void shared_clock_request_start() noexcept
{
    WARPKIT_G(shared_offset) = {0, 0};
    if (!following_shared_file()) {
        return;
    }
    check_shared_file_now();
    report_refusals();
}

void shared_clock_shutdown() noexcept
{
    stop_following();
}

void shared_clock_info() noexcept
{
    const char *file = followed_file();
    if (!*file) {
        return;
    }
    php_info_print_table_start();
    php_info_print_table_row(2, "Shared clock file", file);
    {
        SharedSnapshot snapshot;
        read_snapshot(&snapshot);
        char state[256];
        const SharedState &s = snapshot.state;
        switch (snapshot.status) {
            case STATUS_MISSING:
                std::snprintf(state, sizeof state, "real (no file)");
                break;
            case STATUS_REFUSED:
                std::snprintf(state, sizeof state, "real (refused: the file %s)",
                              refusal_text(snapshot.reason));
                break;
            default: {
                const ClockState &c = s.clock;
                const char *expired = snapshot.expired ? " (expired)" : "";
                if (c.mode == MODE_FROZEN) {
                    std::snprintf(state, sizeof state, "frozen at @%lld.%06lld, generation %llu",
                                  static_cast<long long>(c.instant.sec),
                                  static_cast<long long>(c.instant.usec),
                                  static_cast<unsigned long long>(s.generation));
                } else if (c.mode == MODE_TRAVELLING) {
                    std::snprintf(state, sizeof state,
                                  "travelling from @%lld.%06lld at %lld/%lld since @%lld.%06lld, generation %llu",
                                  static_cast<long long>(c.instant.sec),
                                  static_cast<long long>(c.instant.usec),
                                  static_cast<long long>(c.speed.num),
                                  static_cast<long long>(c.speed.den),
                                  static_cast<long long>(c.origin.sec),
                                  static_cast<long long>(c.origin.usec),
                                  static_cast<unsigned long long>(s.generation));
                } else {
                    std::snprintf(state, sizeof state, "real%s, generation %llu", expired,
                                  static_cast<unsigned long long>(s.generation));
                }
            }
        }
        php_info_print_table_row(2, "Shared clock state", state);
        php_info_print_table_row(2, "Shared clock refresh",
                                 refresher_running() ? "every 5 ms (refresher thread)"
                                                     : "every 4 ms (polled by readers)");
    }
    php_info_print_table_end();
}

}  // namespace warpkit
