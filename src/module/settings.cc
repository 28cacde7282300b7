// SPDX-License-Identifier: BSD-3-Clause
// The php.ini settings: mock_sleep, mock_select and mock_database, which a script may change, and
// the others, fixed at system level.
#include "src/module/settings.h"

#include <atomic>

#include "src/clock/hrtime.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

// The functions are substituted once, at startup, for every request.
zend_long startup_func_override = 1;

// Switching sleeps to the mock clock (or back) while a script runs moves what hrtime() follows:
// it goes on from the value it showed.
ZEND_INI_MH(OnUpdateMockSleep)
{
    // At startup the handler only applies the configured value. RUNTIME is a change made while a
    // script runs, and DEACTIVATE is the engine putting that change back at request end.
    const bool running = stage == ZEND_INI_STAGE_RUNTIME || stage == ZEND_INI_STAGE_DEACTIVATE;
    if (running) {
        // This has to come before the store below: the value hrtime() shows must be taken while
        // the old setting still decides which clock it follows.
        hrtime_clock_will_move();
    }
    const auto result = OnUpdateBool(entry, new_value, mh_arg1, mh_arg2, mh_arg3, stage);
    // Runs whether or not the update succeeded, so each announced move is also completed.
    if (running) {
        hrtime_clock_moved();
    }
    return result;
}

// PHP_INI_ALL entries can change in mid-request through ini_set(), which refuses the
// PHP_INI_SYSTEM ones. Each handler writes straight into the named field of the module's state
// block.
PHP_INI_BEGIN()
STD_PHP_INI_ENTRY("warpkit.func_override", "1", PHP_INI_SYSTEM, OnUpdateLong, func_override,
                  zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.sync_request_time", "1", PHP_INI_SYSTEM, OnUpdateLong, sync_request_time,
                  zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.mock_sleep", "0", PHP_INI_ALL, OnUpdateMockSleep, mock_sleep,
                    zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.mock_select", "0", PHP_INI_ALL, OnUpdateBool, mock_select,
                    zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.mock_database", "0", PHP_INI_ALL, OnUpdateBool, mock_database,
                    zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.shared_clock", "", PHP_INI_SYSTEM, OnUpdateString, shared_clock,
                  zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.shared_clock_owner", "", PHP_INI_SYSTEM, OnUpdateString,
                  shared_clock_owner, zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.shared_clock_control", "0", PHP_INI_SYSTEM, OnUpdateBool,
                    shared_clock_control, zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.shared_clock_header", "0", PHP_INI_SYSTEM, OnUpdateBool,
                    shared_clock_header, zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.request_clock_key", "", PHP_INI_SYSTEM, OnUpdateString,
                  request_clock_key, zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_BOOLEAN("warpkit.request_clock", "1", PHP_INI_SYSTEM, OnUpdateBool, request_clock,
                    zend_warpkit_globals, warpkit_globals)
STD_PHP_INI_ENTRY("warpkit.request_clock_max_lifetime", "3600", PHP_INI_SYSTEM, OnUpdateLong,
                  request_clock_max_lifetime, zend_warpkit_globals, warpkit_globals)
PHP_INI_END()

}  // namespace

void register_settings(int module_number) noexcept
{
    // Registering also runs each entry's handler with its configured or default value, so the
    // state block can be read as soon as this returns.
    zend_register_ini_entries(ini_entries, module_number);
}

void unregister_settings(int module_number) noexcept
{
    zend_unregister_ini_entries(module_number);
}

// Call it after register_settings(), which fills in the value copied here. The copy is shared by
// the whole process, while the setting itself is per thread.
void remember_startup_settings() noexcept
{
    startup_func_override = WARPKIT_G(func_override);
}

void check_startup_only_settings() noexcept
{
    static std::atomic<bool> warned{false};
    // The comparison comes first, so a request with the startup value leaves the flag unset.
    // exchange() returns the old flag: with 1 at startup and 0 now, the first request gets false
    // and logs, and later ones get true and stay quiet.
    if (WARPKIT_G(func_override) != startup_func_override && !warned.exchange(true)) {
        log_error_line("warpkit: warpkit.func_override is read once, at startup: the value a pool "
                       "or a virtual host sets (%s) is ignored.",
                       WARPKIT_G(func_override) ? "1" : "0");
    }
}

}  // namespace warpkit
