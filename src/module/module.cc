// The module entry: the record the host fetches through the library's only export.
#include "src/module/lifecycle.h"

ZEND_TSRMLS_CACHE_DEFINE()

zend_module_entry warpkit_module_entry = {
    STANDARD_MODULE_HEADER,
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
