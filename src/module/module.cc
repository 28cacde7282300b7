// The module entry: the record the host fetches through the library's only export.
#include "src/module/lifecycle.h"

ZEND_TSRMLS_CACHE_DEFINE()

// The extensions whose classes the module takes over start first when they are loaded at all.
const zend_module_dep warpkit_deps[] = {
    ZEND_MOD_REQUIRED("date")
    ZEND_MOD_OPTIONAL("calendar")
    ZEND_MOD_OPTIONAL("intl")
    ZEND_MOD_END
};

zend_module_entry warpkit_module_entry = {
    STANDARD_MODULE_HEADER_EX,
    nullptr,
    warpkit_deps,
    PHP_WARPKIT_EXTNAME,
    warpkit_functions,
    warpkit_minit,
    warpkit_mshutdown,
    warpkit_rinit,
    warpkit_rshutdown,
    warpkit_minfo,
    PHP_WARPKIT_VERSION,
    STANDARD_MODULE_PROPERTIES,
};

extern "C" ZEND_DLEXPORT zend_module_entry *get_module(void)
{
    return &warpkit_module_entry;
}
