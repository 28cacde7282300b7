// SPDX-License-Identifier: BSD-3-Clause
// Startup, shutdown, request start and end, and the information page.
#include "src/module/lifecycle.h"

#include <string>

#include "src/clock/request.h"
#include "src/clock/request_clock.h"
#include "src/clock/shared_clock.h"
#include "src/clock/shared_moves.h"
#include "src/database/database_clock.h"
#include "src/engine/host_call.h"
#include "src/engine/host_classes.h"
#include "src/engine/installed_instants.h"
#include "src/module/classes.h"
#include "src/module/settings.h"
#include "src/native/host_clock.h"
#include "src/native/import_slots.h"
#include "src/substitution/install.h"

namespace warpkit {

warpkit_hook_result warpkit_minit(int type, int module_number) noexcept
{
    (void)type;
    ZEND_TSRMLS_CACHE_UPDATE();
    register_settings(module_number);
    remember_startup_settings();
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
    if (!keep_installed_instants()) {
        warn_docref("warpkit couldn't keep mocked instants per fiber: a fiber that suspends inside "
                    "a mocked call may see the wrong clock.");
    }
    shared_clock_startup();
    request_clock_startup();
    follow_database_clocks();
    return SUCCESS;
}

warpkit_hook_result warpkit_mshutdown(int type, int module_number) noexcept
{
    (void)type;
    leave_database_clocks();
    stop_keeping_installed_instants();
    shared_clock_shutdown();
    request_clock_shutdown();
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
    forget_installed_instants();
    check_startup_only_settings();
    clock_request_start();
    return SUCCESS;
}

warpkit_hook_result warpkit_rshutdown(int type, int module_number) noexcept
{
    (void)type;
    (void)module_number;
    // Whatever ended the request (a fatal error with a fiber suspended inside a mocked call), no
    // instant of it stays installed.
    forget_installed_instants();
    clock_request_end();
    // Shared clocks this request asked to put back, after exit(), a fatal error or a timeout too.
    shared_returns_at_end();
    return SUCCESS;
}

namespace {

// The part of a file name after its last slash.
const char *base_name(const char *file) noexcept
{
    const char *slash = strrchr(file, '/');
    return slash ? slash + 1 : file;
}

// "php: 6, calendar.so: 1, libicuuc.so.72: 2": each object whose clock imports answer the mock.
std::string redirected_imports_text()
{
    RedirectedObject objects[32];
    const size_t count = redirected_objects(objects, 32);
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // The engine's own object is named as such: its file name is whatever started the process.
        const bool engine =
            objects[i].base == object_base(reinterpret_cast<const void *>(&zend_parse_parameters));
        std::string name = objects[i].file[0] ? base_name(objects[i].file) : "";
        name = engine ? (name.empty() ? "the engine" : name + " (the engine)") : name;
        text += (i ? ", " : "") + name + ": " + std::to_string(objects[i].imports);
    }
    return count ? text : "none: the mock clock is unavailable";
}

// The host functions and methods whose own code cannot read the mocked clock.
std::string unreachable_rows_text()
{
    std::string text;
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        const Row row = static_cast<Row>(i);
        if (has_original(row) && !row_reaches_clock(row)) {
            const RowNames &names = row_names[i];
            text += (text.empty() ? "" : ", ") +
                    (names.klass ? std::string(names.klass) + "::" : std::string()) + names.name;
        }
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void warpkit_minfo(zend_module_entry *zend_module) noexcept
{
    guarded([&] {
        php_info_print_table_start();
        php_info_print_table_header(2, "warpkit", "enabled");
        php_info_print_table_row(2, "Version", PHP_WARPKIT_VERSION);
        php_info_print_table_row(2, "Thread safety",
                                 compat::thread_safe() ? "enabled" : "disabled");
        const std::string substituted = std::to_string(rows_substituted()) + " of the " +
                                        std::to_string(rows_present()) + " this host has";
        php_info_print_table_row(2, "Host functions and methods substituted", substituted.c_str());
        php_info_print_table_row(2, "Clock imports redirected", redirected_imports_text().c_str());
        php_info_print_table_row(2, "Not following the mock clock",
                                 unreachable_rows_text().c_str());
        php_info_print_table_row(2, "Database clocks (warpkit.mock_database)",
                                 database_clocks_text());
        // uopz answers a function it was told to replace from its own opcode handlers, ahead of
        // any handler: that function is uopz's, whatever the mock clock shows.
        if (zend_hash_str_exists(&module_registry, ZEND_STRL("uopz"))) {
            php_info_print_table_row(2, "uopz",
                                     "loaded: a function uopz replaces (uopz_set_return) answers "
                                     "from uopz, not the mock clock");
        }
        php_info_print_table_end();
    });
    shared_clock_info();
    request_clock_info();
    display_ini_entries(zend_module);
}

}  // namespace warpkit
