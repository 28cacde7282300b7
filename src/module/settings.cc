// The two php.ini settings, both fixed at system level.
#include "src/module/lifecycle.h"

namespace {

PHP_INI_BEGIN()
STD_PHP_INI_ENTRY("warpkit.func_override", "1", PHP_INI_SYSTEM, OnUpdateLong, func_override,
                  zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.sync_request_time", "1", PHP_INI_SYSTEM, OnUpdateLong,
                  sync_request_time, zend_warpkit_globals, warpkit_globals)
PHP_INI_END()

}  // namespace

void register_settings(int module_number) noexcept
{
    zend_register_ini_entries(ini_entries, module_number);
}

void unregister_settings(int module_number) noexcept
{
    zend_unregister_ini_entries(module_number);
}
