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

}  // namespace

void update_request_time(const TimeValue &instant) noexcept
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

}  // namespace warpkit
