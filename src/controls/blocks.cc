// SPDX-License-Identifier: BSD-3-Clause
// Running a callable on a frozen or travelling clock, and the clock's state as it was after.
#include "src/clock/mock_clock.h"
#include "src/clock/move.h"
#include "src/controls/arguments.h"
#include "src/controls/controls.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

using BlockClock = ClockState (*)(ClockState from, const TimeValue &instant) noexcept;

// Runs the callable on the clock `to` makes of the instant, then puts the clock back exactly as
// it was, REQUEST_TIME and hrtime() included: on return, through an exception (which goes on
// after), and on a bailout (exit(), a fatal error), so shutdown functions and the request's end
// see the clock of before. True when the callable bailed out: the caller re-raises that once this
// frame's holders are gone.
bool run_block_body(zval *at, zend_fcall_info *fci, zend_fcall_info_cache *fcc, zval *return_value,
                    BlockClock to) noexcept
{
    TimeValue instant;
    bool ok = false;
    guarded([&] { ok = instant_of_argument(at, 1, &instant); });
    if (EG(exception)) {
        return false;
    }
    if (!ok) {
        guarded([] { report(E_WARNING, kInstantRefused); });
        RETVAL_FALSE;
        return false;
    }

    const ClockState before = WARPKIT_G(clock);
    const ShownRequestTime shown;
    move_clock(to(before, instant));

    zval result;
    ZVAL_UNDEF(&result);
    fci->retval = &result;
    volatile bool bailed = false;
    zend_try {
        zend_call_function(fci, fcc);
    }
    zend_catch {
        bailed = true;
    }
    zend_end_try();
    move_clock(before, &shown);
    if (bailed) {
        return true;
    }
    // An exception goes on from here; the block's result is dropped with it.
    if (EG(exception) || Z_ISUNDEF(result)) {
        zval_ptr_dtor(&result);
        RETVAL_NULL();
    } else {
        // A callable that returns by reference hands back a reference: the block returns its value.
        ZVAL_COPY_DEREF(return_value, &result);
        zval_ptr_dtor(&result);
    }
    return false;
}

void run_block(zend_execute_data *execute_data, zval *return_value, BlockClock to) noexcept
{
    zval *at;
    zend_fcall_info fci;
    zend_fcall_info_cache fcc;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(at)
        Z_PARAM_FUNC(fci, fcc)
    ZEND_PARSE_PARAMETERS_END();
    if (run_block_body(at, &fci, &fcc, return_value, to)) {
        zend_bailout();
    }
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_run_frozen)
{
    run_block(execute_data, return_value, frozen_at);
}

WARPKIT_FUNCTION(warpkit_run_travelling)
{
    run_block(execute_data, return_value, [](ClockState from, const TimeValue &instant) noexcept {
        return travelling_from(from, instant, read_real_clock());
    });
}
