// SPDX-License-Identifier: BSD-3-Clause
#include "src/engine/request_headers.h"

#include "src/engine/engine.h"

namespace warpkit {

// Answers from the server's lookup where it has one; otherwise only the built-in server gets a
// second way, through $_SERVER, and the rest get null.
const char *request_variable(const char *name, size_t length) noexcept
{
    if (sapi_module.getenv) {
        return compat::sapi_variable(name, length);
    }
    if (std::strcmp(sapi_module.name, "cli-server") != 0) {
        return nullptr;
    }
    compat::build_server_array();
    zval *server = &PG(http_globals)[TRACK_VARS_SERVER];
    if (Z_TYPE_P(server) != IS_ARRAY) {
        return nullptr;
    }
    zval *value = zend_hash_str_find(Z_ARRVAL_P(server), name, length);
    // The pointer is borrowed from the array's string, so it lasts only as long as that entry.
    return value && Z_TYPE_P(value) == IS_STRING ? Z_STRVAL_P(value) : nullptr;
}

const char *request_cookies() noexcept
{
    return SG(request_info).cookie_data;
}

}  // namespace warpkit
