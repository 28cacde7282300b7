// SPDX-License-Identifier: BSD-3-Clause
// The one gate through which the extension reaches the engine's headers: standard headers first,
// then the engine's inside extern "C". Every file above src/native reaches the engine through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

// The engine's headers are C; some of their inline helpers trip warnings of C++ builds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
// 8.5's zend_dval_to_lval_cap() leaves a parameter unused.
#pragma GCC diagnostic ignored "-Wunused-parameter"
extern "C" {
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif
#include "php.h"
#include "php_ini.h"
#include "SAPI.h"
#include "ext/standard/info.h"
#include "ext/date/php_date.h"
#include "ext/hash/php_hash.h"
#include "Zend/zend_exceptions.h"
#include "Zend/zend_interfaces.h"
#include "main/fopen_wrappers.h"
}
#pragma GCC diagnostic pop

#include "php_warpkit.h"
#include "src/engine/compat.h"

WARPKIT_TSRMLS_CACHE_EXTERN()

// A PHP function of the module, as the generated argument information declares it. Its body is a
// noexcept function of its own, so no C++ exception can ever reach the engine through it.
#define WARPKIT_FUNCTION(name) \
    static void warpkit_body_##name(INTERNAL_FUNCTION_PARAMETERS) noexcept; \
    ZEND_FUNCTION(name) \
    { \
        warpkit_body_##name(execute_data, return_value); \
    } \
    static void warpkit_body_##name(INTERNAL_FUNCTION_PARAMETERS) noexcept
