// Startup, shutdown, request start and end, and the information page.
#include "src/module/lifecycle.h"

#include "src/clock/hrtime.h"
#include "src/clock/mock_clock.h"
#include "src/clock/request_time.h"
#include "src/clock/shared_clock.h"
#include "src/engine/host_classes.h"
#include "src/module/classes.h"
#include "src/substitution/install.h"

namespace warpkit {

warpkit_hook_result warpkit_minit(int type, int module_number) noexcept
{
    (void)type;
    ZEND_TSRMLS_CACHE_UPDATE();
    register_settings(module_number);
    const bool classes = find_host_classes();
    capture_originals();
    adopt_host_types();
    // The setting is fixed at system level: what it says now holds for every request.
    if (WARPKIT_G(func_override)) {
        substitute_host();
    }
    if (classes) {
        register_module_classes();
    }
    redirect_clock_reads();
    shared_clock_startup();
    return SUCCESS;
}

warpkit_hook_result warpkit_mshutdown(int type, int module_number) noexcept
{
    (void)type;
    shared_clock_shutdown();
    undo_substitution();
    unregister_settings(module_number);
    return SUCCESS;
}

warpkit_hook_result warpkit_rinit(int type, int module_number) noexcept
{
    (void)type;
    (void)module_number;
    ZEND_TSRMLS_CACHE_UPDATE();
    WARPKIT_G(bailout_pending) = false;
    shared_clock_request_start();
    return SUCCESS;
}

warpkit_hook_result warpkit_rshutdown(int type, int module_number) noexcept
{
    (void)type;
    (void)module_number;
    restore_request_time();
    // A value that could not be put back ($_SERVER gone) must not leak into the next request.
    discard_saved_request_time();
    set_clock_mode(MODE_REAL);
    WARPKIT_G(scaling_factor) = 1;
    hrtime_reset();
    shared_clock_request_end();
    return SUCCESS;
}

void warpkit_minfo(zend_module_entry *zend_module) noexcept
{
    php_info_print_table_start();
    php_info_print_table_header(2, "warpkit", "enabled");
    php_info_print_table_row(2, "Version", PHP_WARPKIT_VERSION);
    php_info_print_table_end();
    shared_clock_info();
    display_ini_entries(zend_module);
}

}  // namespace warpkit
