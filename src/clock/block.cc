// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/block.h"

#include "src/clock/datetime_instant.h"
#include "src/clock/state.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

// REQUEST_TIME and REQUEST_TIME_FLOAT as $_SERVER showed them, to show again.
class ShownRequestTime {
public:
    ShownRequestTime() noexcept
    {
        ZVAL_UNDEF(&time_);
        ZVAL_UNDEF(&time_float_);
        if (HashTable *server = server_table()) {
            copy(server, ZEND_STRL("REQUEST_TIME"), &time_);
            copy(server, ZEND_STRL("REQUEST_TIME_FLOAT"), &time_float_);
        }
    }
    ~ShownRequestTime()
    {
        zval_ptr_dtor(&time_);
        zval_ptr_dtor(&time_float_);
    }
    ShownRequestTime(const ShownRequestTime &) = delete;
    ShownRequestTime &operator=(const ShownRequestTime &) = delete;

    void show_again() noexcept
    {
        zval *server = zend_hash_str_find(&EG(symbol_table), ZEND_STRL("_SERVER"));
        if (!server) {
            return;
        }
        ZVAL_DEREF(server);
        if (Z_TYPE_P(server) != IS_ARRAY) {
            return;
        }
        SEPARATE_ARRAY(server);
        put(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME"), &time_);
        put(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME_FLOAT"), &time_float_);
    }

private:
    static HashTable *server_table() noexcept
    {
        zval *server = zend_hash_str_find(&EG(symbol_table), ZEND_STRL("_SERVER"));
        if (server) {
            ZVAL_DEREF(server);
        }
        return server && Z_TYPE_P(server) == IS_ARRAY ? Z_ARRVAL_P(server) : nullptr;
    }
    static void copy(HashTable *server, const char *key, size_t length, zval *out) noexcept
    {
        if (zval *value = zend_hash_str_find(server, key, length)) {
            ZVAL_COPY_DEREF(out, value);
        }
    }
    static void put(HashTable *server, const char *key, size_t length, zval *value) noexcept
    {
        if (!Z_ISUNDEF_P(value)) {
            Z_TRY_ADDREF_P(value);
            zend_hash_str_update(server, key, length, value);
        }
    }

    zval time_;
    zval time_float_;
};

// Runs the callable with the clock set by `set`, then puts the state back exactly as it was: on
// return, through an exception (which goes on after), and on a bailout (exit(), a fatal error),
// where the request ends anyway and only the clock's fields are put back. True when the callable
// bailed out: the caller re-raises that once this frame's holders are gone.
template <typename Set>
bool run_block_body(zval *at, zend_fcall_info *fci, zend_fcall_info_cache *fcc,
                    zval *return_value, Set &set) noexcept
{
    TimeValue instant;
    bool ok = false;
    guarded([&] { ok = instant_of_argument(at, 1, &instant); });
    if (EG(exception)) {
        return false;
    }
    if (!ok) {
        guarded([] {
            report(E_WARNING, kInstantRefused);
        });
        RETVAL_FALSE;
        return false;
    }

    const ClockState before = current_clock_state();
    ShownRequestTime shown;
    move_clock([&] { set(instant); });

    zval result;
    ZVAL_UNDEF(&result);
    fci->retval = &result;
    volatile bool bailed = false;
    zend_try {
        zend_call_function(fci, fcc);
    } zend_catch {
        bailed = true;
    } zend_end_try();
    if (bailed) {
        put_clock_state(before);
        return true;
    }

    hrtime_clock_will_move();
    put_clock_state(before);
    hrtime_clock_moved();
    if (WARPKIT_G(sync_request_time)) {
        if (before.mode != MODE_REAL) {
            shown.show_again();
        } else {
            restore_request_time();
        }
    }
    // An exception goes on from here; the block's result is dropped with it.
    if (EG(exception) || Z_ISUNDEF(result)) {
        zval_ptr_dtor(&result);
        RETVAL_NULL();
    } else {
        ZVAL_COPY_VALUE(return_value, &result);
    }
    return false;
}

template <typename Set>
void run_block(zend_execute_data *execute_data, zval *return_value, Set set) noexcept
{
    zval *at;
    zend_fcall_info fci;
    zend_fcall_info_cache fcc;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(at)
        Z_PARAM_FUNC(fci, fcc)
    ZEND_PARSE_PARAMETERS_END();
    if (run_block_body(at, &fci, &fcc, return_value, set)) {
        zend_bailout();
    }
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_run_frozen)
{
    run_block(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_FROZEN);
        WARPKIT_G(frozen_time) = instant;
    });
}

WARPKIT_FUNCTION(warpkit_run_travelling)
{
    run_block(execute_data, return_value, [](const TimeValue &instant) {
        set_clock_mode(MODE_TRAVEL);
        WARPKIT_G(travel_origin) = read_real_clock();
        WARPKIT_G(travel_base) = instant;
    });
}
