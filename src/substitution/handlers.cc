// SPDX-License-Identifier: BSD-3-Clause
#include "src/substitution/handlers.h"

#include <atomic>

#include "src/clock/mock_clock.h"
#include "src/clock/mocked_sleep.h"
#include "src/engine/host_call.h"
#include "src/native/host_clock.h"
#include "src/native/julian_day.h"
#include "src/native/utc_date.h"

namespace warpkit {

void run_with_installed(MockedNow *now, zif_handler original, zend_execute_data *execute_data,
                        zval *return_value) noexcept
{
    now->frame = execute_data;
    now->current = reinterpret_cast<const void *const *>(&EG(current_execute_data));
    install_mocked_now(now);
    // The host's handler may bail out (exit(), a fatal error): the instant must not stay installed
    // past it. Nothing in this frame has a destructor for the jump to skip.
    volatile bool bailed = false;
    zend_try {
        original(execute_data, return_value);
    }
    zend_catch {
        bailed = true;
    }
    zend_end_try();
    remove_mocked_now(now);
    if (bailed) {
        zend_bailout();
    }
}

void call_at_mocked_now(zif_handler original, zend_execute_data *execute_data, zval *return_value,
                        bool sleeps) noexcept
{
    MockedNow now;
    now.instant = mock_now();
    now.has_monotonic = sleeps;
    now.monotonic_ns = sleeps ? visible_hrtime_ns(now.instant) : 0;
    now.sleep_for = sleeps ? sleep_on_mock_clock : nullptr;
    run_with_installed(&now, original, execute_data, return_value);
}

void follow_mocked_clock(Row row, zend_execute_data *execute_data, zval *return_value) noexcept
{
    // The request's own travel first: it is mocked, and it does not tick.
    if (WARPKIT_G(clock).mode == MODE_TRAVELLING) {
        return call_at_mocked_now(original_handlers[row], execute_data, return_value, false);
    }
    if (!clock_is_mocked()) {
        return original(row)(execute_data, return_value);
    }
    call_at_mocked_now(original_handlers[row], execute_data, return_value, false);
    tick_after_answer();
}

void follow_mocked_clock_directly(Row row, zend_execute_data *execute_data,
                                  zval *return_value) noexcept
{
    if (clock_is_mocked() && answer_clock_directly(row, execute_data, return_value)) {
        tick_after_answer();
        return;
    }
    // The real clock, or a call the host must judge (it looks at the clock again: unchanged).
    follow_mocked_clock(row, execute_data, return_value);
}

void follow_mocked_clock_in_seconds(Row row, zend_execute_data *execute_data,
                                    zval *return_value) noexcept
{
    if (!clock_is_mocked()) {
        return original(row)(execute_data, return_value);
    }
    const TimeValue instant = mock_now_for_seconds();
    if (row == ROW_UNIXTOJD && ZEND_NUM_ARGS() == 0) {
        // The host's answer is the day of its localtime_r() at that second: given here, where the
        // host would read the second as it is (not 7.4's 0 or a negative one, which it judges).
        int64_t day;
        if (local_julian_day(instant.sec, &day)) {
            RETVAL_LONG(static_cast<zend_long>(day));
            tick_after_answer();
            return;
        }
    }
    MockedNow now;
    now.instant = instant;
    run_with_installed(&now, original_handlers[row], execute_data, return_value);
    tick_after_answer();
}

void follow_mocked_utc_fields(Row row, zend_execute_data *execute_data, zval *return_value) noexcept
{
    const uint32_t given = ZEND_NUM_ARGS();
    // 7.4 deprecates a call with no field at all.
    if (given == 0 || given > UTC_FIELDS) {
        return follow_mocked_clock(row, execute_data, return_value);
    }
    for (uint32_t n = 1; n <= given; n++) {
        if (Z_TYPE_P(ZEND_CALL_ARG(execute_data, n)) != IS_LONG) {
            return follow_mocked_clock(row, execute_data, return_value);
        }
    }
    if (!clock_is_mocked()) {
        return original(row)(execute_data, return_value);
    }
    // The host reads whole seconds of the fine clock.
    UtcFields fields = utc_fields_at(mock_now().sec);
    for (uint32_t n = 0; n < given; n++) {
        fields.field[n] = static_cast<int64_t>(Z_LVAL_P(ZEND_CALL_ARG(execute_data, n + 1)));
    }
    if (given > UTC_YEAR) {
        fields.field[UTC_YEAR] = mktime_year(fields.field[UTC_YEAR]);
    }
    int64_t answer;
    if (!utc_second_of(fields, &answer)) {
        return follow_mocked_clock(row, execute_data, return_value);
    }
    RETVAL_LONG(static_cast<zend_long>(answer));
    tick_after_answer();
}

bool icu_century_settled() noexcept
{
    static std::atomic<bool> settled{false};
    if (settled.load(std::memory_order_acquire)) {
        return true;
    }
    // A throwaway formatter made through the host's original, with nothing installed: ICU reads
    // the real clock for it. Threads that race here each make one; ICU computes the window once.
    bool made = false;
    guarded([&] {
        zval args[3];
        ZVAL_STRING(&args[0], "en_US");
        ZVAL_LONG(&args[1], 0);
        ZVAL_LONG(&args[2], 0);
        made = call_function_for_effect(row_names[ROW_DATEFMT_CREATE].saved, args, 3);
        zval_ptr_dtor(&args[0]);
    });
    if (made) {
        settled.store(true, std::memory_order_release);
    }
    return made;
}

bool answer_clock_directly(Row row, zend_execute_data *execute_data, zval *return_value) noexcept
{
    const uint32_t given = ZEND_NUM_ARGS();
    bool as_float = false;
    if (given == 1) {
        // Only a boolean itself: anything else the host converts, refuses or deprecates.
        const zval *arg = ZEND_CALL_ARG(execute_data, 1);
        if (row == ROW_TIME || (Z_TYPE_P(arg) != IS_TRUE && Z_TYPE_P(arg) != IS_FALSE)) {
            return false;
        }
        as_float = Z_TYPE_P(arg) == IS_TRUE;
    } else if (given != 0) {
        return false;
    }
    if (row == ROW_GETTIMEOFDAY && !as_float) {
        return false;  // the array holds the zone's offset: the host's to work out
    }
    const TimeValue now = mock_now();
    if (row == ROW_TIME) {
        RETVAL_LONG(static_cast<zend_long>(now.sec));
    } else if (as_float) {
        // The host's own arithmetic: seconds plus microseconds over a million, in doubles.
        RETVAL_DOUBLE(static_cast<double>(static_cast<time_t>(now.sec) +
                                          static_cast<suseconds_t>(now.usec) / 1000000.00));
    } else {
        RETVAL_NEW_STR(zend_strpprintf(0, "%.8F %ld",
                                       static_cast<suseconds_t>(now.usec) / 1000000.00,
                                       static_cast<long>(now.sec)));
    }
    return true;
}

}  // namespace warpkit
