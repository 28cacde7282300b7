// SPDX-License-Identifier: BSD-3-Clause
// The module's per-thread state, kept through the engine's module globals: one block per thread on
// thread-safe engines, one block otherwise, built by the engine before startup and freed by it at
// shutdown. Every default is stated here, once.
#pragma once

#include "src/engine/engine.h"
#include "src/native/clock_state.h"
#include "src/native/request_token.h"
#include "src/native/travel_form.h"
#include "src/native/shared_file.h"

namespace warpkit {

// A shared clock file the request puts back to real when it ends (src/clock/shared_moves.cc).
struct ReturnAtEnd {
    char *path = nullptr;     // malloc()ed: the request's memory may be exhausted by then
    uint64_t generation = 0;  // what the request wrote last
    int lease = -1;           // its renewal (shared_lease.h), or -1
};
constexpr int kMaxReturnsAtEnd = 4;

}  // namespace warpkit

ZEND_BEGIN_MODULE_GLOBALS(warpkit)
    // Settings; the engine writes them from php.ini when it registers them.
    zend_long func_override = 1;      // "warpkit.func_override"
    zend_long sync_request_time = 1;  // "warpkit.sync_request_time"
    warpkit_ini_bool mock_sleep = 0;  // "warpkit.mock_sleep"

    // The request's own clock; the travel's instant is kept whole rather than as an offset from
    // its origin, which overflows near the 64-bit limits. Changed only by move_clock() and by the
    // passing of mocked time (ticks, mocked sleeps and waits).
    warpkit::ClockState clock;
    // The travel formula of `clock` worked out for its reads, made with it (put_clock_state()).
    warpkit::TravelForm clock_form;
    bool clock_seconds_coarse =
        false;  // a travel whose whole seconds may come from the coarse clock

    // REQUEST_TIME and REQUEST_TIME_FLOAT saved by the first update; undefined when none is held.
    zval orig_request_time = {};
    zval orig_request_time_float = {};

    // hrtime() while it follows the mock clock: the value it showed at the anchor, and the mocked
    // instant of the anchor; on the real clock, what it adds to the host's so it never goes back.
    int64_t hrtime_base_ns = 0;
    warpkit::TimeValue hrtime_anchor = {0, 0};
    int64_t hrtime_offset_ns = 0;
    int64_t hrtime_held_ns = 0;  // the value shown just before the clock is moved

    bool bailout_pending = false;  // a host call bailed out; unwinding our frames before re-raising

    warpkit_ini_bool mock_select = 0;    // "warpkit.mock_select"
    warpkit_ini_bool mock_database = 0;  // "warpkit.mock_database"

    // The shared clock (docs/shared-clock.md). Settings, fixed at system level:
    char *shared_clock = nullptr;               // "warpkit.shared_clock": the file followed
    char *shared_clock_owner = nullptr;         // "warpkit.shared_clock_owner"
    warpkit_ini_bool shared_clock_control = 0;  // "warpkit.shared_clock_control"
    warpkit_ini_bool shared_clock_header = 0;   // "warpkit.shared_clock_header"
    // The file the thread's request follows (-1: none), and the owners its settings trust, looked
    // up again when the owner setting (shared_owner_key) changes.
    int shared_follower = -1;
    warpkit::TrustedOwners shared_owners;
    bool shared_owners_known = false;
    char shared_owner_key[256] = "";
    // What this request's mocked sleeps added to the shared instant, and the shared instant its
    // REQUEST_TIME was set to at its start, when it was.
    warpkit::TimeValue shared_offset = {0, 0};
    bool request_start_shared = false;
    warpkit::TimeValue request_start_instant = {0, 0};
    // The shared clock files this request puts back to real when it ends.
    warpkit::ReturnAtEnd returns_at_end[warpkit::kMaxReturnsAtEnd];
    // hrtime() while it watches the shared clock: the value it showed last, and the copy of the
    // shared state it went on from (its publication and its clock).
    int64_t hrtime_last_ns = 0;
    uint64_t hrtime_shared_seen = 0;
    warpkit::ClockState hrtime_shared_clock;
    // The shared state as this thread last read it from the process's copy (real unless followed
    // and mocked), and the copy's version it was read at: while the version is unchanged, readers
    // answer from it (the copy's versions are even only: the odd default matches none).
    uint64_t shared_seen_version = UINT64_MAX;
    warpkit::ClockState shared_seen_state;

    // Request clocks (docs/request-clock.md). Settings, fixed at system level; a pool or a
    // virtual host can only switch them off:
    char *request_clock_key = nullptr;            // "warpkit.request_clock_key", read at startup
    warpkit_ini_bool request_clock = 1;           // "warpkit.request_clock"
    zend_long request_clock_max_lifetime = 3600;  // "warpkit.request_clock_max_lifetime"
    // The clock the request's token states (real without one), and the token.
    warpkit::ClockState request_clock_state;
    char request_token[warpkit::kTokenMax + 1] = "";
ZEND_END_MODULE_GLOBALS(warpkit)

ZEND_EXTERN_MODULE_GLOBALS(warpkit)
#define WARPKIT_G(v) ZEND_MODULE_GLOBALS_ACCESSOR(warpkit, v)
