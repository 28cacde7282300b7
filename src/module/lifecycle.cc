// Startup, shutdown, request start and end, and the information page.
#include "src/module/lifecycle.h"

#include "src/clock/request_time.h"
#include "src/substitution/functions.h"
#include "src/substitution/methods.h"

int warpkit_minit(int type, int module_number) noexcept
{
    (void)type;
#if defined(ZTS) && defined(COMPILE_DL_WARPKIT)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    ts_allocate_id(&warpkit_globals_id, sizeof(zend_warpkit_globals), warpkit_globals_ctor, nullptr);
    register_settings(module_number);
    register_classes();
    return SUCCESS;
}

int warpkit_mshutdown(int type, int module_number) noexcept
{
    (void)type;
    unregister_settings(module_number);
    return SUCCESS;
}

int warpkit_rinit(int type, int module_number) noexcept
{
    (void)type;
    (void)module_number;
#if defined(ZTS) && defined(COMPILE_DL_WARPKIT)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    WARPKIT_G(bailout_pending) = false;
    if (WARPKIT_G(func_override)) {
        if (override_functions() != SUCCESS || override_class_methods() != SUCCESS) {
            return FAILURE;
        }
    }
    return SUCCESS;
}

int warpkit_rshutdown(int type, int module_number) noexcept
{
    (void)type;
    (void)module_number;
    if (WARPKIT_G(func_override)) {
        restore_functions();
        restore_class_methods();
    }
    restore_request_time();
    // A value that could not be put back ($_SERVER gone) must not leak into the next request.
    discard_saved_request_time();
    WARPKIT_G(mode) = WARPKIT_MODE_REALTIME;
    WARPKIT_G(scaling_factor) = 1;
    return SUCCESS;
}

void warpkit_minfo(zend_module_entry *zend_module) noexcept
{
    php_info_print_table_start();
    php_info_print_table_header(2, "warpkit", "enabled");
    php_info_print_table_row(2, "Version", PHP_WARPKIT_VERSION);
    php_info_print_table_end();
    display_ini_entries(zend_module);
}
