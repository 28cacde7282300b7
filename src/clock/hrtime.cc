#include "src/clock/hrtime.h"

#include "src/native/host_clock.h"
#include "src/clock/mock_clock.h"

namespace warpkit {

namespace {

int64_t to_ns(const TimeValue &t) noexcept
{
    // Saturates rather than wrapping at the far ends of the mocked instants.
    const __int128 ns = static_cast<__int128>(t.sec) * 1000000000 + t.usec * 1000;
    constexpr __int128 kMax = INT64_MAX;
    return ns > kMax ? INT64_MAX : ns < -kMax ? -INT64_MAX : static_cast<int64_t>(ns);
}

int64_t mocked_now_ns(const TimeValue &mocked_now) noexcept
{
    const TimeValue elapsed = timeval_sub(mocked_now, WARPKIT_G(hrtime_anchor));
    const int64_t since = to_ns(elapsed);
    return WARPKIT_G(hrtime_base_ns) + (since > 0 ? since : 0);
}

}  // namespace

bool hrtime_follows_mock() noexcept
{
    return clock_is_mocked() && WARPKIT_G(mock_sleep);
}

int64_t visible_hrtime_ns(const TimeValue &mocked_now) noexcept
{
    const bool follows = hrtime_follows_mock();
    const bool watching = hrtime_watches_shared();
    if (watching && WARPKIT_G(mode) == MODE_REAL) {
        // The shared clock moved since the last value shown: go on from that value.
        const uint64_t publication = snapshot_publication();
        if (publication != WARPKIT_G(hrtime_shared_seen)) {
            WARPKIT_G(hrtime_shared_seen) = publication;
            WARPKIT_G(hrtime_held_ns) = WARPKIT_G(hrtime_last_ns);
            hrtime_clock_moved();
        }
    }
    int64_t shown = follows ? mocked_now_ns(mocked_now) : real_monotonic_ns() + WARPKIT_G(hrtime_offset_ns);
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
    WARPKIT_G(hrtime_shared_seen) = snapshot_publication();
    if (held > WARPKIT_G(hrtime_last_ns)) {
        WARPKIT_G(hrtime_last_ns) = held;
    }
    if (hrtime_follows_mock()) {
        WARPKIT_G(hrtime_base_ns) = held;
        WARPKIT_G(hrtime_anchor) = mock_now();
        return;
    }
    const int64_t behind = held - real_monotonic_ns();
    if (behind > WARPKIT_G(hrtime_offset_ns)) {
        WARPKIT_G(hrtime_offset_ns) = behind;
    }
}

void hrtime_reset() noexcept
{
    WARPKIT_G(hrtime_offset_ns) = 0;
    WARPKIT_G(hrtime_last_ns) = 0;
}

void hrtime_request_start() noexcept
{
    WARPKIT_G(hrtime_held_ns) = real_monotonic_ns();
    WARPKIT_G(hrtime_last_ns) = WARPKIT_G(hrtime_held_ns);
    hrtime_clock_moved();
}

}  // namespace warpkit
