// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/mocked_wait.h"

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/native/travel.h"

namespace warpkit {

namespace {

// The timeout in microseconds, saturating (at some 292,000 years): what the real wait is
// reckoned from.
int64_t span_us(const TimeValue &span) noexcept
{
    constexpr int64_t kMax = INT64_MAX;
    if (span.sec >= kMax / kUsecPerSec) {
        return kMax;
    }
    return span.sec * kUsecPerSec + span.usec;
}

int64_t real_wait_us(MockedNow *now, const TimeValue &asked) noexcept
{
    (void)now;
    ClockState clock;
    answering_clock(&clock);
    const int64_t asked_us = span_us(asked);
    if (clock.mode == MODE_FROZEN || clock.speed.num == 0) {
        return asked_us < kFrozenSliceUs ? asked_us : kFrozenSliceUs;
    }
    return real_span_us(asked_us, clock.speed.num, clock.speed.den);
}

void waited(MockedNow *now, const TimeValue &asked, bool timed_out) noexcept
{
    if (timed_out) {
        // now->instant is the mocked instant the call started at; the clock shows that instant
        // plus the whole timeout at least, saturating only where the instant does.
        const TimeValue target = timeval_add(now->instant, asked);
        ClockState clock;
        const ClockSource source = answering_clock(&clock);
        const TimeValue shown = mock_now();
        if (shown < target) {
            pass_mocked_time(source, timeval_sub(target, shown));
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
