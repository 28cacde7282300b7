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
    if (hrtime_follows_mock()) {
        return mocked_now_ns(mocked_now);
    }
    return real_monotonic_ns() + WARPKIT_G(hrtime_offset_ns);
}

void hrtime_clock_will_move() noexcept
{
    WARPKIT_G(hrtime_held_ns) = visible_hrtime_ns(mock_now());
}

void hrtime_clock_moved() noexcept
{
    const int64_t held = WARPKIT_G(hrtime_held_ns);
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
}

}  // namespace warpkit
