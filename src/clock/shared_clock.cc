// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/shared_clock.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "src/engine/host_call.h"
#include "src/native/shared_lease.h"


namespace warpkit {

namespace {

// Whether the request runs in a process its own user runs for themselves (the CLI, php -S, an
// embedding program), where a file of that user's is theirs; in a web server's worker it could be
// any request's.
bool own_process_sapi() noexcept
{
    const char *name = sapi_module.name;
    return std::strcmp(name, "cli") == 0 || std::strcmp(name, "phpdbg") == 0 ||
           std::strcmp(name, "cli-server") == 0 || std::strcmp(name, "embed") == 0;
}

// The CLI writes the error log to stderr: its lines about following are for servers' logs only.
bool logs_following() noexcept
{
    const char *name = sapi_module.name;
    return std::strcmp(name, "cli") != 0 && std::strcmp(name, "phpdbg") != 0 &&
           std::strcmp(name, "embed") != 0;
}

// Each refusal once per process and file, in the error log (a web page's output stays as it is),
// with what would mend it.
void report_refusals() noexcept
{
    int follower;
    uint32_t bits;
    while (take_unreported_refusals(&follower, &bits)) {
        for (uint32_t reason = 1; bits != 0 && reason < REFUSAL_COUNT; ++reason) {
            if (bits & (1u << reason)) {
                bits &= ~(1u << reason);
                char message[kRefusalMessageRoom];
                describe_follower_refusal(follower, static_cast<SharedRefusal>(reason), message,
                                          sizeof message);
                log_error_line("warpkit: %s; the real clock is used.", message);
            }
        }
    }
}

// A user name or a numeric uid, as "warpkit.shared_clock_owner" says; false when it names none.
bool owner_uid(const char *owner, uid_t *out) noexcept
{
    char *end = nullptr;
    errno = 0;
    const unsigned long uid = std::strtoul(owner, &end, 10);
    if (*end == '\0' && errno == 0) {
        *out = static_cast<uid_t>(uid);
        return true;
    }
    struct passwd entry, *found = nullptr;
    char buffer[4096];
    if (getpwnam_r(owner, &entry, buffer, sizeof buffer, &found) == 0 && found) {
        *out = found->pw_uid;
        return true;
    }
    return false;
}

// The owners the request's settings trust, looked up again only when the setting changed (a pool
// or a virtual host of its own).
void update_request_owners() noexcept
{
    const char *owner = WARPKIT_G(shared_clock_owner) ? WARPKIT_G(shared_clock_owner) : "";
    const bool self = own_process_sapi();
    TrustedOwners &owners = WARPKIT_G(shared_owners);
    if (WARPKIT_G(shared_owners_known) && owners.trust_self == self &&
        std::strcmp(WARPKIT_G(shared_owner_key), owner) == 0) {
        return;
    }
    owners = TrustedOwners{};
    owners.trust_self = self;
    std::snprintf(WARPKIT_G(shared_owner_key), sizeof WARPKIT_G(shared_owner_key), "%s", owner);
    WARPKIT_G(shared_owners_known) = true;
    if (!*owner) {
        return;
    }
    uid_t uid;
    if (owner_uid(owner, &uid)) {
        owners.has_extra = true;
        owners.extra = uid;
    } else {
        log_error_line(
            "warpkit: warpkit.shared_clock_owner names no user (%s); no other owner is trusted.",
            owner);
    }
}

// The php-fpm pool this worker serves, from the title php-fpm gives its workers.
void fpm_pool(char *out, size_t room) noexcept
{
    out[0] = '\0';
    if (std::strcmp(sapi_module.name, "fpm-fcgi") != 0) {
        return;
    }
    FILE *cmdline = std::fopen("/proc/self/cmdline", "r");
    if (!cmdline) {
        return;
    }
    char title[256] = "";
    const size_t got = std::fread(title, 1, sizeof title - 1, cmdline);
    std::fclose(cmdline);
    title[got] = '\0';
    const char *prefix = "php-fpm: pool ";
    if (std::strncmp(title, prefix, std::strlen(prefix)) == 0) {
        std::snprintf(out, room, " (pool %s)", title + std::strlen(prefix));
    }
}

// Once per process and file, where the log is a server's: which file this process follows, and
// whether a request of its own can move it.
void announce(int follower) noexcept
{
    if (!logs_following() || !first_announcement(follower)) {
        return;
    }
    char pool[300];
    fpm_pool(pool, sizeof pool);
    log_error_line("warpkit: following the shared clock file %s%s.", followed_file(follower), pool);
    const TrustedOwners &owners = WARPKIT_G(shared_owners);
    if (!owners.trust_self && owners.has_extra && owners.extra == geteuid()) {
        log_error_line(
            "warpkit: warpkit.shared_clock_owner is this server's own user (%s): any request "
            "it serves can then move the shared clock %s.",
            WARPKIT_G(shared_owner_key), followed_file(follower));
    }
}

// The state the request starts on, as a response header, where the setting asks for one.
void add_state_header(int follower) noexcept
{
    if (!WARPKIT_G(shared_clock_header) || !logs_following() || SG(headers_sent)) {
        return;
    }
    SharedSnapshot snapshot;
    read_snapshot(follower, &snapshot);
    const TimeValue at = shared_now();
    char header[PATH_MAX + 256];
    const int length = std::snprintf(
        header, sizeof header,
        "Warpkit-Shared-Clock: mode=%s; at=%lld.%06lld; generation=%llu; status=%s; file=%s",
        mode_name(snapshot.state.clock.mode), static_cast<long long>(at.sec),
        static_cast<long long>(at.usec), static_cast<unsigned long long>(snapshot.state.generation),
        status_name(snapshot.status), followed_file(follower));
    if (length > 0 && static_cast<size_t>(length) < sizeof header) {
        sapi_add_header(header, static_cast<size_t>(length), 1);
    }
}

}  // namespace

const TrustedOwners &shared_clock_owners() noexcept
{
    return WARPKIT_G(shared_owners);
}

bool attend_shared_clock(uint32_t seen) noexcept
{
    if (seen & kSharedReport) {
        report_refusals();
    }
    if (seen & kSharedPoll) {
        // The poll may have picked up a change, so its answer replaces the word the caller loaded;
        // the mocked bit tested below is then the current one.
        seen = poll_shared_file();
    }
    return (seen & kSharedMocked) != 0;
}

void read_shared_seen() noexcept
{
    uint64_t version;
    SharedState seen;
    if (!read_mocked_state(WARPKIT_G(shared_follower), &seen, &version)) {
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
    // php.ini's file is followed from here (a server's parent, perhaps as root: its workers read it
    // as the user they run as); a pool's or a virtual host's at the request that names it.
    const char *file = WARPKIT_G(shared_clock);
    if (file && *file) {
        update_request_owners();
        follow_shared_file(file, WARPKIT_G(shared_owner_key), WARPKIT_G(shared_owners));
    }
}

void shared_clock_request_start() noexcept
{
    WARPKIT_G(shared_offset) = {0, 0};
    // The owners are the request's whether it follows a file or names one to a control
    // (warpkit_shared_state($file) in a CLI without the setting).
    update_request_owners();
    const char *file = WARPKIT_G(shared_clock);
    int follower = -1;
    if (file && *file) {
        follower = follow_shared_file(file, WARPKIT_G(shared_owner_key), WARPKIT_G(shared_owners));
        if (follower < 0) {
            static std::atomic<bool> warned{false};
            if (!warned.exchange(true)) {
                log_error_line(
                    "warpkit: this process follows as many shared clock files as it can (%s); "
                    "%s is not followed.",
                    std::to_string(kMaxFollowed).c_str(), file);
            }
        }
    }
    if (follower != WARPKIT_G(shared_follower)) {
        // Another file than the thread's last request's: its copy is read afresh.
        WARPKIT_G(shared_follower) = follower;
        WARPKIT_G(shared_seen_version) = UINT64_MAX;
    }
    if (follower < 0) {
        return;
    }
    check_shared_file_now(follower);
    report_refusals();
    announce(follower);
    add_state_header(follower);
}

void shared_clock_shutdown() noexcept
{
    stop_renewing();
    stop_following();
}

void shared_clock_info() noexcept
{
    const int follower = WARPKIT_G(shared_follower);
    const char *file = followed_file(follower);
    if (!*file) {
        return;
    }
    php_info_print_table_start();
    php_info_print_table_row(2, "Shared clock file", file);
    {
        SharedSnapshot snapshot;
        read_snapshot(follower, &snapshot);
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
                    std::snprintf(
                        state, sizeof state,
                        "travelling from @%lld.%06lld at %lld/%lld since @%lld.%06lld, generation %llu",
                        static_cast<long long>(c.instant.sec),
                        static_cast<long long>(c.instant.usec), static_cast<long long>(c.speed.num),
                        static_cast<long long>(c.speed.den), static_cast<long long>(c.origin.sec),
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
