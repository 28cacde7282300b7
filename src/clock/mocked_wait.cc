// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/mocked_wait.h"

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/native/travel.h"

namespace warpkit {

namespace {

bool stands_still() noexcept
{
    return WARPKIT_G(clock).mode == MODE_FROZEN || WARPKIT_G(clock).speed.num == 0;
}

int64_t real_wait_us(MockedNow *now, int64_t asked_us) noexcept
{
    (void)now;
    if (stands_still()) {
        return asked_us < kFrozenSliceUs ? asked_us : kFrozenSliceUs;
    }
    return real_span_us(asked_us, WARPKIT_G(clock).speed.num, WARPKIT_G(clock).speed.den);
}

void waited(MockedNow *now, int64_t asked_us, bool timed_out) noexcept
{
    if (timed_out) {
        // now->instant is the mocked instant the call started at.
        const TimeValue target = timeval_add(now->instant, {0, asked_us});
        ClockState &clock = WARPKIT_G(clock);
        if (clock.mode == MODE_FROZEN) {
            clock.instant = target;
        } else {
            const TimeValue shown = mock_now();
            if (shown < target) {
                clock.instant = timeval_add(clock.instant, timeval_sub(target, shown));
            }
        }
    }
    now->instant = mock_now();
    if (now->has_monotonic) {
        now->monotonic_ns = visible_hrtime_ns(now->instant);
    }
}

}  // namespace

const WaitPolicy mock_clock_waits = {real_wait_us, waited};

}  // namespace warpkit
