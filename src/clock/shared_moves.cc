// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/shared_moves.h"

#include <cstdlib>
#include <cstring>

#include "src/clock/real_clock.h"
#include "src/clock/shared_clock.h"
#include "src/native/shared_lease.h"

namespace warpkit {

namespace {

struct Write {
    const SharedMove *change;
    TimeValue now;  // the real instant of the write
};

bool apply(const SharedRead &before, SharedState *after, void *context) noexcept
{
    const Write &write = *static_cast<const Write *>(context);
    const SharedMove &change = *write.change;
    const bool had = before.status == STATUS_FOLLOWED;
    *after = had ? before.state : SharedState{};
    ClockState &clock = after->clock;
    switch (change.kind) {
        case SharedMoveKind::FREEZE:
            clock.mode = MODE_FROZEN;
            clock.instant = change.instant;
            clock.origin = {0, 0};
            break;
        case SharedMoveKind::TRAVEL:
            clock.mode = MODE_TRAVELLING;
            clock.instant = change.instant;
            clock.origin = write.now;
            break;
        case SharedMoveKind::SCALE:
            clock.instant = had ? shared_instant(before.state, write.now) : write.now;
            clock.mode = MODE_TRAVELLING;
            clock.origin = write.now;
            clock.speed = change.speed;
            break;
        default:
            *after = SharedState{};
    }
    const bool expires = change.kind != SharedMoveKind::RETURN &&
                         (change.expires_in.sec | change.expires_in.usec) != 0;
    after->expiry = expires ? timeval_add(write.now, change.expires_in) : TimeValue{0, 0};
    return true;
}

// Back to real only while the file holds what this request wrote.
bool return_if_ours(const SharedRead &before, SharedState *after, void *context) noexcept
{
    const uint64_t generation = *static_cast<const uint64_t *>(context);
    if (before.status != STATUS_FOLLOWED || before.state.generation != generation) {
        return false;
    }
    *after = SharedState{};
    return true;
}

constexpr int kMaxReturns = 4;

}  // namespace

WriteOutcome move_shared_clock(const char *path, const SharedMove &change) noexcept
{
    Write write{&change, read_real_clock()};
    const WriteOutcome outcome = update_shared_file(path, shared_clock_owners(), apply, &write);
    // The writer sees its own change at once.
    if (outcome.written && std::strcmp(path, request_followed_file()) == 0) {
        check_shared_file_now(WARPKIT_G(shared_follower));
    }
    return outcome;
}

// A state with an expiry stays mocked while the request runs: its expiry is renewed.
void renew_while_running(int slot, const char *path, const SharedState &written) noexcept
{
    int &lease = WARPKIT_G(return_at_end_leases)[slot];
    if (lease >= 0) {
        end_lease(lease);
    }
    lease = -1;
    if (has_expiry(written)) {
        const TimeValue span = timeval_sub(written.expiry, read_real_clock());
        lease = keep_renewed(path, shared_clock_owners(), written.generation, span);
    }
}

bool return_shared_at_end(const char *path, const SharedState &written) noexcept
{
    const uint64_t generation = written.generation;
    char **paths = WARPKIT_G(return_at_end_paths);
    int free_slot = -1;
    for (int i = 0; i < kMaxReturns; ++i) {
        if (paths[i] && std::strcmp(paths[i], path) == 0) {
            WARPKIT_G(return_at_end_generations)[i] = generation;
            renew_while_running(i, path, written);
            return true;
        }
        if (!paths[i] && free_slot < 0) {
            free_slot = i;
        }
    }
    if (free_slot < 0) {
        return false;
    }
    // Outside the request's memory: it is needed when the request ended by running out of it.
    paths[free_slot] = strdup(path);
    if (!paths[free_slot]) {
        return false;
    }
    WARPKIT_G(return_at_end_generations)[free_slot] = generation;
    WARPKIT_G(return_at_end_leases)[free_slot] = -1;
    renew_while_running(free_slot, path, written);
    return true;
}

void forget_shared_at_end(const char *path) noexcept
{
    char **paths = WARPKIT_G(return_at_end_paths);
    for (int i = 0; i < kMaxReturns; ++i) {
        if (paths[i] && std::strcmp(paths[i], path) == 0) {
            int &lease = WARPKIT_G(return_at_end_leases)[i];
            if (lease >= 0) {
                end_lease(lease);
                lease = -1;
            }
            std::free(paths[i]);
            paths[i] = nullptr;
        }
    }
}

void shared_returns_at_end() noexcept
{
    char **paths = WARPKIT_G(return_at_end_paths);
    for (int i = 0; i < kMaxReturns; ++i) {
        if (!paths[i]) {
            continue;
        }
        uint64_t generation = WARPKIT_G(return_at_end_generations)[i];
        int &lease = WARPKIT_G(return_at_end_leases)[i];
        if (lease >= 0) {
            generation = end_lease(lease);
            lease = -1;
        }
        const WriteOutcome outcome =
            update_shared_file(paths[i], shared_clock_owners(), return_if_ours, &generation);
        if (outcome.written && std::strcmp(paths[i], request_followed_file()) == 0) {
            check_shared_file_now(WARPKIT_G(shared_follower));
        }
        std::free(paths[i]);
        paths[i] = nullptr;
    }
}

}  // namespace warpkit
