// SPDX-License-Identifier: BSD-3-Clause
// The handlers the substituted functions and methods run. On the real clock each is the host's own
// handler with the caller's own frame and nothing in between; on a mocked clock the host's handler
// runs at the mocked "now".
#pragma once

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/native/host_clock.h"
#include "src/native/julian_day.h"
#include "src/native/utc_date.h"
#include "src/substitution/rows.h"

namespace warpkit {

// The host's handlers are C: they throw nothing, so the module's handlers may end in a jump to
// them.
using host_handler = void(ZEND_FASTCALL *)(INTERNAL_FUNCTION_PARAMETERS) noexcept;
inline host_handler original(Row row) noexcept
{
    return reinterpret_cast<host_handler>(original_handlers[row]);
}

// Runs `original` for the caller's frame with `now` installed for that frame, and removed again
// whatever the handler does (a bailout is re-raised once it is removed).
void run_with_installed(MockedNow *now, zif_handler original, zend_execute_data *execute_data,
                        zval *return_value) noexcept;

// Runs `original` for the caller's frame with the host's clock reads answering the mocked instant;
// with `sleeps`, its sleeps and monotonic clock follow the mock clock too.
void call_at_mocked_now(zif_handler original, zend_execute_data *execute_data, zval *return_value,
                        bool sleeps) noexcept;

// Whether any thread or the shared clock may be mocked: one relaxed load, the whole of the real
// clock's cost. Every other question is asked out of line, so the real clock's path is that load
// and a jump to the host's handler, with no frame of its own.
inline bool clock_may_be_mocked() noexcept
{
    return clock_attention.load(std::memory_order_relaxed) != 0;
}

// The mocked paths of the templates below, out of line; each ends in the host's handler where the
// clock turns out to be real.
void follow_mocked_clock(Row row, zend_execute_data *execute_data, zval *return_value) noexcept;
void follow_mocked_clock_directly(Row row, zend_execute_data *execute_data,
                                  zval *return_value) noexcept;
void follow_mocked_clock_in_seconds(Row row, zend_execute_data *execute_data,
                                    zval *return_value) noexcept;

// gmmktime() given whole numbers (anything else the host converts or refuses): its answer is the
// UTC calendar arithmetic of the fields, those left out taken from the mocked second's UTC date,
// worked out here where every field is within its range (utc_second_of()). A field past its range
// is carried into the next by the host's date library: that call is the host's, at the mocked now.
void follow_mocked_utc_fields(Row row, zend_execute_data *execute_data,
                              zval *return_value) noexcept;

// The readers of the wall clock: the mock clock whenever it is mocked.
template <Row R>
void ZEND_FASTCALL follow_clock(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!clock_may_be_mocked())) {
        return original(R)(execute_data, return_value);
    }
    if (R == ROW_GMMKTIME) {
        return follow_mocked_utc_fields(R, execute_data, return_value);
    }
    return follow_mocked_clock(R, execute_data, return_value);
}

// The readers whose host code reads the clock only through the C library's time(), whole seconds
// from the kernel's coarse clock (unixtojd(), easter_date(), easter_days()): the mocked instant
// worked out from the coarse clock too, where that is sound (mock_now_for_seconds()).
//
// What mock_now_for_seconds() answers while only a frozen shared clock is mocked; false otherwise.
__attribute__((always_inline)) inline bool followed_frozen(const ClockState &own,
                                                           TimeValue *out) noexcept
{
    if (own.mode != MODE_REAL || has_request_clock() ||
        !shared_clock_is_mocked(clock_attention.load(std::memory_order_relaxed)) ||
        shared_seen_mode() != MODE_FROZEN) {
        return false;
    }
    *out = with_shared_offset(WARPKIT_G(shared_seen_state).instant);
    return true;
}

// unixtojd() on the request's own clock, frozen without a tick or travelling, is answered from
// its instant (or one read of the coarse clock and the formula's cache), with no other question
// asked, and so on a frozen shared clock followed (see follow_mocked_clock_in_seconds()).
template <Row R>
__attribute__((noinline)) void follow_own_clock_in_seconds(zend_execute_data *execute_data,
                                                           zval *return_value) noexcept
{
    const ClockState &clock = WARPKIT_G(clock);
    TimeValue instant;
    int64_t day;
    if (ZEND_NUM_ARGS() == 0 &&
        ((clock.mode == MODE_FROZEN && clock.tick_usec == 0 && (instant = clock.instant, true)) ||
         own_travel_in_seconds(&instant) || followed_frozen(clock, &instant)) &&
        local_julian_day(instant.sec, &day)) {
        RETVAL_LONG(static_cast<zend_long>(day));
        return;
    }
    follow_mocked_clock_in_seconds(R, execute_data, return_value);
}

template <Row R>
void ZEND_FASTCALL follow_clock_in_seconds(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!clock_may_be_mocked())) {
        return original(R)(execute_data, return_value);
    }
    if (R == ROW_UNIXTOJD) {
        return follow_own_clock_in_seconds<R>(execute_data, return_value);
    }
    return follow_mocked_clock_in_seconds(R, execute_data, return_value);
}

// ICU fixes its two-digit-year window once per process, from the clock it reads when the first
// date formatter is made. Makes sure that happened on the real clock; false when it cannot.
bool icu_century_settled() noexcept;

// IntlDateFormatter's constructors: the formatter's calendar at the mocked now, never the
// process's two-digit-year window; where that cannot be kept real, the real clock.
template <Row R>
void ZEND_FASTCALL follow_clock_new_formatter(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!clock_is_mocked()) || !icu_century_settled()) {
        return original(R)(execute_data, return_value);
    }
    call_at_mocked_now(original_handlers[R], execute_data, return_value, false);
}

// time(), microtime() and gettimeofday(true) called as most code calls them are answered from the
// mocked instant directly, as the host would answer; anything else is the host's to judge.
bool answer_clock_directly(Row row, zend_execute_data *execute_data, zval *return_value) noexcept;

// The request's own travel answers time(), microtime(true) and gettimeofday(true) from one read
// of the real clock and its formula's cache, with no other question asked (its own clock comes
// first, and a travel does not tick), and runs gettimeofday()'s array form at once; every other
// call takes the path above.
template <Row R>
__attribute__((noinline)) void follow_own_travel_directly(zend_execute_data *execute_data,
                                                          zval *return_value) noexcept
{
    const bool plain =
        R == ROW_TIME ? ZEND_NUM_ARGS() == 0
                      : ZEND_NUM_ARGS() == 1 && Z_TYPE_P(ZEND_CALL_ARG(execute_data, 1)) == IS_TRUE;
    if (WARPKIT_G(clock).mode == MODE_TRAVELLING && plain) {
        struct timeval tv;
        TimeValue now;
        if (EXPECTED(real_gettimeofday(&tv) == 0)) {
            const TimeValue real{static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
            if (R == ROW_TIME) {
                if (travel_form_seconds(WARPKIT_G(clock_form), real, &now.sec)) {
                    RETVAL_LONG(static_cast<zend_long>(now.sec));
                    return;
                }
            } else if (travel_form_instant(WARPKIT_G(clock_form), real, &now)) {
                // The host's own arithmetic: seconds plus microseconds over a million, in doubles.
                RETVAL_DOUBLE(static_cast<double>(static_cast<time_t>(now.sec) +
                                                  static_cast<suseconds_t>(now.usec) / 1000000.00));
                return;
            }
        }
    } else if (R == ROW_GETTIMEOFDAY && WARPKIT_G(clock).mode == MODE_TRAVELLING &&
               (ZEND_NUM_ARGS() == 0 ||
                (ZEND_NUM_ARGS() == 1 && Z_TYPE_P(ZEND_CALL_ARG(execute_data, 1)) == IS_FALSE))) {
        // The array holds the zone's offset at the mocked second: the host's code works it out,
        // with no other question asked (a travel does not tick).
        return call_at_mocked_now(original_handlers[R], execute_data, return_value, false);
    }
    follow_mocked_clock_directly(R, execute_data, return_value);
}

template <Row R>
void ZEND_FASTCALL follow_clock_directly(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!clock_may_be_mocked())) {
        return original(R)(execute_data, return_value);
    }
    return follow_own_travel_directly<R>(execute_data, return_value);
}

// The sleeps: the mock clock only while "warpkit.mock_sleep" is on.
template <Row R>
void ZEND_FASTCALL follow_sleeps(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!hrtime_follows_mock())) {
        return original(R)(execute_data, return_value);
    }
    call_at_mocked_now(original_handlers[R], execute_data, return_value, true);
}

// hrtime(): the mock clock while "warpkit.mock_sleep" is on, and never back after it.
template <Row R>
void ZEND_FASTCALL follow_hrtime(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    if (EXPECTED(!hrtime_follows_mock() && WARPKIT_G(hrtime_offset_ns) == 0 &&
                 !hrtime_watches_shared())) {
        return original(R)(execute_data, return_value);
    }
    call_at_mocked_now(original_handlers[R], execute_data, return_value, true);
}

// The handler of every row, by row.
extern const zif_handler substitute_handlers[ROW_COUNT];

}  // namespace warpkit
