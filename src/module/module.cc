// SPDX-License-Identifier: BSD-3-Clause
// The module entry: the record the host fetches through the library's only export, and the
// module's per-thread state, which the engine builds and frees with it.
#include "src/module/arginfo.h"
#include "src/module/lifecycle.h"

ZEND_DECLARE_MODULE_GLOBALS(warpkit)
WARPKIT_TSRMLS_CACHE_DEFINE()

namespace {

// The extensions whose classes the module takes over start first when they are loaded at all.
// clang-format off
const zend_module_dep warpkit_deps[] = {
    ZEND_MOD_REQUIRED("date")
    ZEND_MOD_OPTIONAL("calendar")
    ZEND_MOD_OPTIONAL("intl")
    ZEND_MOD_OPTIONAL("sockets")
    // The database libraries whose clocks the module follows start first when they are loaded.
    ZEND_MOD_OPTIONAL("mysqlnd")
    ZEND_MOD_OPTIONAL("pdo_sqlite")
    ZEND_MOD_OPTIONAL("sqlite3")
    ZEND_MOD_END
};
// clang-format on

// Every thread's block starts at the defaults its declaration states.
void warpkit_globals_ctor(void *block) noexcept
{
    new (block) zend_warpkit_globals();
}

// What the block holds beyond its request is dropped at request end; the engine frees the block.
void warpkit_globals_dtor(void *block) noexcept
{
    static_cast<zend_warpkit_globals *>(block)->~zend_warpkit_globals();
}

}  // namespace

zend_module_entry warpkit_module_entry = {
    STANDARD_MODULE_HEADER_EX,
    nullptr,
    warpkit_deps,
    PHP_WARPKIT_EXTNAME,
    ext_functions,
    warpkit::warpkit_minit,
    warpkit::warpkit_mshutdown,
    warpkit::warpkit_rinit,
    warpkit::warpkit_rshutdown,
    warpkit::warpkit_minfo,
    PHP_WARPKIT_VERSION,
    PHP_MODULE_GLOBALS(warpkit),
    warpkit_globals_ctor,
    warpkit_globals_dtor,
    nullptr,
    STANDARD_MODULE_PROPERTIES_EX,
};

extern "C" ZEND_DLEXPORT zend_module_entry *get_module(void)
{
    return &warpkit_module_entry;
}
