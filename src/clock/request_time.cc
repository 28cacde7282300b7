// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/request_time.h"

namespace warpkit {

namespace {

// $_SERVER as the script holds it, through a reference the script may have taken to it. The
// engine builds it only for scripts that name it; a script that first names it in a file it
// includes after moving the clock must find the mocked values there too, so moving the clock
// builds it if need be.
zval *server_array(bool build) noexcept
{
    if (build) {
        compat::build_server_array();
    }
    zval *server = zend_hash_str_find(&EG(symbol_table), ZEND_STRL("_SERVER"));
    if (!server) {
        return nullptr;
    }
    ZVAL_DEREF(server);
    return Z_TYPE_P(server) == IS_ARRAY ? server : nullptr;
}

void store(zval *server, const char *key, size_t length, zval *value) noexcept
{
    // A copy of $_SERVER the script took keeps its own values.
    SEPARATE_ARRAY(server);
    zend_hash_str_update(Z_ARRVAL_P(server), key, length, value);
}

void save_once(zval *server, const char *key, size_t length, zval *saved) noexcept
{
    zval *current = zend_hash_str_find(Z_ARRVAL_P(server), key, length);
    if (current && Z_ISUNDEF_P(saved)) {
        ZVAL_COPY(saved, current);
    }
}

void put_back(zval *server, const char *key, size_t length, zval *saved) noexcept
{
    if (!Z_ISUNDEF_P(saved)) {
        store(server, key, length, saved);  // the entry takes over the saved reference
        ZVAL_UNDEF(saved);
    }
}

void discard(zval *saved) noexcept
{
    if (!Z_ISUNDEF_P(saved)) {
        zval_ptr_dtor(saved);
        ZVAL_UNDEF(saved);
    }
}

void show_request_time(const TimeValue &instant) noexcept
{
    zval *server = server_array(true);
    if (!server) {
        return;
    }
    save_once(server, ZEND_STRL("REQUEST_TIME"), &WARPKIT_G(orig_request_time));
    save_once(server, ZEND_STRL("REQUEST_TIME_FLOAT"), &WARPKIT_G(orig_request_time_float));
    zval value;
    ZVAL_LONG(&value, static_cast<zend_long>(instant.sec));
    store(server, ZEND_STRL("REQUEST_TIME"), &value);
    ZVAL_DOUBLE(&value, static_cast<double>(instant.sec) + static_cast<double>(instant.usec) / 1e6);
    store(server, ZEND_STRL("REQUEST_TIME_FLOAT"), &value);
}

void restore_request_time() noexcept
{
    // Nothing saved, nothing to do: a request that never moved the clock is left as it is.
    if (Z_ISUNDEF(WARPKIT_G(orig_request_time)) && Z_ISUNDEF(WARPKIT_G(orig_request_time_float))) {
        return;
    }
    zval *server = server_array(false);
    if (!server) {
        return;
    }
    put_back(server, ZEND_STRL("REQUEST_TIME"), &WARPKIT_G(orig_request_time));
    put_back(server, ZEND_STRL("REQUEST_TIME_FLOAT"), &WARPKIT_G(orig_request_time_float));
}

void discard_saved_request_time() noexcept
{
    discard(&WARPKIT_G(orig_request_time));
    discard(&WARPKIT_G(orig_request_time_float));
}

}  // namespace

ShownRequestTime::ShownRequestTime() noexcept
{
    ZVAL_UNDEF(&time_);
    ZVAL_UNDEF(&time_float_);
    if (zval *server = server_array(false)) {
        if (zval *value = zend_hash_str_find(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME"))) {
            ZVAL_COPY_DEREF(&time_, value);
        }
        if (zval *value = zend_hash_str_find(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME_FLOAT"))) {
            ZVAL_COPY_DEREF(&time_float_, value);
        }
    }
}

ShownRequestTime::~ShownRequestTime()
{
    zval_ptr_dtor(&time_);
    zval_ptr_dtor(&time_float_);
}

void ShownRequestTime::show_again() const noexcept
{
    zval *server = server_array(false);
    if (!server) {
        return;
    }
    zval copy;
    if (!Z_ISUNDEF(time_)) {
        ZVAL_COPY(&copy, &time_);
        store(server, ZEND_STRL("REQUEST_TIME"), &copy);
    }
    if (!Z_ISUNDEF(time_float_)) {
        ZVAL_COPY(&copy, &time_float_);
        store(server, ZEND_STRL("REQUEST_TIME_FLOAT"), &copy);
    }
}

void request_time_after_move(const ClockState &clock, const ShownRequestTime *shown) noexcept
{
    if (!WARPKIT_G(sync_request_time)) {
        return;
    }
    if (clock.mode == MODE_REAL) {
        restore_request_time();
        if (WARPKIT_G(request_start_shared)) {
            show_request_time(WARPKIT_G(request_start_instant));
        }
    } else if (shown) {
        shown->show_again();
    } else {
        // The instant the clock was moved to: a travel's at its origin.
        show_request_time(clock.instant);
    }
}

void request_time_at_shared_start(const TimeValue &instant) noexcept
{
    if (!WARPKIT_G(sync_request_time)) {
        return;
    }
    show_request_time(instant);
    WARPKIT_G(request_start_shared) = true;
    WARPKIT_G(request_start_instant) = instant;
}

void request_time_at_end() noexcept
{
    WARPKIT_G(request_start_shared) = false;
    restore_request_time();
    // A value that could not be put back ($_SERVER gone) must not leak into the next request.
    discard_saved_request_time();
}

}  // namespace warpkit
