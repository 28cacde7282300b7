// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/hrtime.h"

#include "src/clock/mock_clock.h"
#include "src/native/host_clock.h"

namespace warpkit {

namespace {

// hrtime() never runs further than this ahead of the host's own monotonic clock: a huge mocked
// sleep (time_nanosleep(PHP_INT_MAX, 0)) moves it on by at most this much, so it still has two
// thirds of its 64-bit range to go on in, and what a thread carries into its later requests is
// bounded. 100 years of 365.25 days.
constexpr __int128 kLeadLimitNs = static_cast<__int128>(36525) * 86400 * 1000000000;

// What hrtime() may show when the host's own reads `real`: in [0, real + the lead limit].
int64_t within_lead(__int128 ns, int64_t real) noexcept
{
    const __int128 ceiling = static_cast<__int128>(real) + kLeadLimitNs;
    if (ns > ceiling) {
        ns = ceiling;
    }
    if (ns > INT64_MAX) {
        ns = INT64_MAX;
    }
    return ns < 0 ? 0 : static_cast<int64_t>(ns);
}

__int128 to_ns(const TimeValue &t) noexcept
{
    return static_cast<__int128>(t.sec) * 1000000000 + static_cast<__int128>(t.usec) * 1000;
}

// The value at the anchor plus the mocked time passed since (never less than none).
int64_t mocked_now_ns(const TimeValue &mocked_now) noexcept
{
    const __int128 since = to_ns(mocked_now) - to_ns(WARPKIT_G(hrtime_anchor));
    return within_lead(static_cast<__int128>(WARPKIT_G(hrtime_base_ns)) + (since > 0 ? since : 0),
                       real_monotonic_ns());
}

}  // namespace

bool hrtime_follows_mock() noexcept
{
    return clock_is_mocked() && WARPKIT_G(mock_sleep);
}

// What hrtime() would show now had the shared clock not moved: on the clock it went on from, the
// time passed since then counts, up to this read.
int64_t shown_before_shared_move() noexcept
{
    const ClockState &before = WARPKIT_G(hrtime_shared_clock);
    if (before.mode != MODE_REAL && WARPKIT_G(mock_sleep)) {
        return mocked_now_ns(with_shared_offset(clock_instant(before, read_real_clock())));
    }
    const int64_t real = real_monotonic_ns();
    return within_lead(static_cast<__int128>(real) + WARPKIT_G(hrtime_offset_ns), real);
}

int64_t visible_hrtime_ns(const TimeValue &mocked_now) noexcept
{
    const bool follows = hrtime_follows_mock();
    const bool watching = hrtime_watches_shared();
    if (watching && WARPKIT_G(clock).mode == MODE_REAL) {
        // The shared clock moved since the last value shown: go on from what the clock it had
        // shows now, so the time between that value and the move is not lost.
        const uint64_t publication = snapshot_publication(WARPKIT_G(shared_follower));
        if (publication != WARPKIT_G(hrtime_shared_seen)) {
            const int64_t before = shown_before_shared_move();
            WARPKIT_G(hrtime_held_ns) =
                before > WARPKIT_G(hrtime_last_ns) ? before : WARPKIT_G(hrtime_last_ns);
            hrtime_clock_moved();
        }
    }
    int64_t shown;
    if (follows) {
        shown = mocked_now_ns(mocked_now);
    } else {
        const int64_t real = real_monotonic_ns();
        shown = within_lead(static_cast<__int128>(real) + WARPKIT_G(hrtime_offset_ns), real);
    }
    if (watching) {
        if (shown < WARPKIT_G(hrtime_last_ns)) {
            shown = WARPKIT_G(hrtime_last_ns);
        }
        WARPKIT_G(hrtime_last_ns) = shown;
    }
    return shown;
}

void hrtime_clock_will_move() noexcept
{
    WARPKIT_G(hrtime_held_ns) = visible_hrtime_ns(mock_now());
}

void hrtime_clock_moved() noexcept
{
    const int64_t held = WARPKIT_G(hrtime_held_ns);
    WARPKIT_G(hrtime_shared_seen) = snapshot_publication(WARPKIT_G(shared_follower));
    ClockState shared;  // real unless the shared clock is mocked
    shared_mocked_state(&shared);
    WARPKIT_G(hrtime_shared_clock) = shared;
    if (held > WARPKIT_G(hrtime_last_ns)) {
        WARPKIT_G(hrtime_last_ns) = held;
    }
    if (hrtime_follows_mock()) {
        WARPKIT_G(hrtime_base_ns) = held;
        WARPKIT_G(hrtime_anchor) = mock_now();
        return;
    }
    // Within the lead limit both are, so the difference cannot overflow.
    const int64_t behind = held - real_monotonic_ns();
    if (behind > WARPKIT_G(hrtime_offset_ns)) {
        WARPKIT_G(hrtime_offset_ns) = behind;
    }
}

void hrtime_request_start() noexcept
{
    // From the value the thread's earlier requests left it at: never back.
    const int64_t real = real_monotonic_ns();
    WARPKIT_G(hrtime_held_ns) =
        within_lead(static_cast<__int128>(real) + WARPKIT_G(hrtime_offset_ns), real);
    WARPKIT_G(hrtime_last_ns) = WARPKIT_G(hrtime_held_ns);
    hrtime_clock_moved();
}

}  // namespace warpkit
