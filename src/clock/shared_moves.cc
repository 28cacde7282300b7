// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/shared_moves.h"

#include <cstdlib>
#include <cstring>

#include "src/clock/real_clock.h"
#include "src/clock/shared_clock.h"
#include "src/native/shared_lease.h"

namespace warpkit {

namespace {

// Moves the shared clock by rewriting its state file, and remembers which files the request must
// put back. A move goes through update_shared_file(), which hands the state it read to a callback:
// apply() for a requested change, return_if_ours() for the one at the end. Between the two, the
// returns_at_end table keeps a path, a generation and, for a state with an expiry, a lease that
// renews it. An entry is in use exactly while its path is set.
struct Write {
    const SharedMove *change;
    TimeValue now;  // the real instant of the write
};

// Starts from the state read, so a travel keeps the speed an earlier scale left there; a file that
// isn't followed starts from a default state.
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
            // The shown instant is taken from the old state before origin and speed are replaced,
            // so the clock doesn't jump: if it shows 1020 when the real clock is at 510, it runs
            // on from 1020 with origin 510.
            clock.instant = had ? shared_instant(before.state, write.now) : write.now;
            clock.mode = MODE_TRAVELLING;
            clock.origin = write.now;
            clock.speed = change.speed;
            break;
        default:
            *after = SharedState{};
    }
    // A write at 100 s with expires_in of 30 s expires at 130 s; a zero span, or a return, leaves
    // {0, 0}.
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

// A write of this request's: it sees its own change at once where it follows the file.
void see_own_write(const char *path, const WriteOutcome &outcome) noexcept
{
    if (outcome.written && std::strcmp(path, request_followed_file()) == 0) {
        check_shared_file_now(WARPKIT_G(shared_follower));
    }
}

// Ends the file's renewal; the generation the file held at the last one.
uint64_t end_renewal(ReturnAtEnd &entry) noexcept
{
    if (entry.lease >= 0) {
        // Takes the generation from the lease, because return_if_ours() would refuse a file whose
        // number had moved on since the first write.
        entry.generation = end_lease(entry.lease);
        entry.lease = -1;
    }
    return entry.generation;
}

// A state with an expiry stays mocked while the request runs: its expiry is renewed.
void renew_while_running(ReturnAtEnd &entry, const SharedState &written) noexcept
{
    // Must come first: it overwrites entry.generation, and the old lease's handle would be lost
    // once a new one is stored.
    end_renewal(entry);
    entry.generation = written.generation;
    if (has_expiry(written)) {
        const TimeValue span = timeval_sub(written.expiry, read_real_clock());
        entry.lease = keep_renewed(entry.path, shared_clock_owners(), written.generation, span);
    }
}

void drop(ReturnAtEnd &entry) noexcept
{
    // The lease ends before the path it was started with is freed.
    end_renewal(entry);
    std::free(entry.path);
    entry = ReturnAtEnd{};
}

}  // namespace

WriteOutcome move_shared_clock(const char *path, const SharedMove &change) noexcept
{
    Write write{&change, read_real_clock()};
    const WriteOutcome outcome = update_shared_file(path, shared_clock_owners(), apply, &write);
    see_own_write(path, outcome);
    return outcome;
}

bool return_shared_at_end(const char *path, const SharedState &written) noexcept
{
    ReturnAtEnd *free_entry = nullptr;
    for (ReturnAtEnd &entry : WARPKIT_G(returns_at_end)) {
        if (entry.path && std::strcmp(entry.path, path) == 0) {
            renew_while_running(entry, written);
            return true;
        }
        // The search goes on past a free entry, as a later one may already hold this path.
        if (!entry.path && !free_entry) {
            free_entry = &entry;
        }
    }
    // Outside the request's memory: it is needed when the request ended by running out of it.
    if (!free_entry || !(free_entry->path = strdup(path))) {
        // If strdup() failed, the path is still null and the entry stays free.
        return false;
    }
    renew_while_running(*free_entry, written);
    return true;
}

void forget_shared_at_end(const char *path) noexcept
{
    for (ReturnAtEnd &entry : WARPKIT_G(returns_at_end)) {
        if (entry.path && std::strcmp(entry.path, path) == 0) {
            drop(entry);
        }
    }
}

void shared_returns_at_end() noexcept
{
    for (ReturnAtEnd &entry : WARPKIT_G(returns_at_end)) {
        if (!entry.path) {
            continue;
        }
        // Renewal stops before the file is compared, so the generation passed on is the last one
        // it wrote.
        uint64_t generation = end_renewal(entry);
        const WriteOutcome outcome =
            update_shared_file(entry.path, shared_clock_owners(), return_if_ours, &generation);
        see_own_write(entry.path, outcome);
        drop(entry);
    }
}

}  // namespace warpkit
