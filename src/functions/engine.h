// The one gate through which the extension reaches the engine's headers: standard headers first,
// then the engine's inside extern "C". Every other engine-facing file includes this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

// The engine's headers are C; one of their inline helpers trips a C++-only warning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
extern "C" {
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif
#include "php.h"
#include "php_ini.h"
#include "SAPI.h"
#include "ext/standard/info.h"
#include "ext/date/php_date.h"
#include "Zend/zend_exceptions.h"
#include "Zend/zend_interfaces.h"
}
#pragma GCC diagnostic pop

#include "php_warpkit.h"
#include "src/functions/compat.h"

ZEND_TSRMLS_CACHE_EXTERN()

// Handlers never let a C++ exception reach the engine.
#define WARPKIT_FUNCTION(name) void ZEND_FASTCALL zif_##name(INTERNAL_FUNCTION_PARAMETERS) noexcept
#define WARPKIT_METHOD(cls, name) void ZEND_FASTCALL zim_##cls##_##name(INTERNAL_FUNCTION_PARAMETERS) noexcept
