#include "src/clock/request_time.h"

namespace {

// $_SERVER as the script holds it; a reference or any other type is left alone.
zval *server_array() noexcept
{
    zval *server = zend_hash_str_find(&EG(symbol_table), ZEND_STRL("_SERVER"));
    if (!server || Z_TYPE_P(server) != IS_ARRAY) {
        return nullptr;
    }
    return server;
}

void store_request_time(zval *server, zval *value) noexcept
{
    // A copy of $_SERVER the script took keeps its own values.
    SEPARATE_ARRAY(server);
    zend_hash_str_update(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME"), value);
}

}  // namespace

int update_request_time(int64_t sec) noexcept
{
    zval *server = server_array();
    if (!server) {
        return 0;
    }
    zval *current = zend_hash_str_find(Z_ARRVAL_P(server), ZEND_STRL("REQUEST_TIME"));
    if (current && Z_ISUNDEF(WARPKIT_G(orig_request_time))) {
        ZVAL_COPY(&WARPKIT_G(orig_request_time), current);
    }
    zval value;
    ZVAL_LONG(&value, static_cast<zend_long>(sec));
    store_request_time(server, &value);
    return 0;
}

int restore_request_time() noexcept
{
    zval *saved = &WARPKIT_G(orig_request_time);
    zval *server = server_array();
    if (Z_ISUNDEF_P(saved) || !server) {
        return 0;
    }
    store_request_time(server, saved);  // the entry takes over the saved reference
    ZVAL_UNDEF(saved);
    return 0;
}

void discard_saved_request_time() noexcept
{
    zval *saved = &WARPKIT_G(orig_request_time);
    if (!Z_ISUNDEF_P(saved)) {
        zval_ptr_dtor(saved);
        ZVAL_UNDEF(saved);
    }
}
