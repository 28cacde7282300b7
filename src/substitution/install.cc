// SPDX-License-Identifier: BSD-3-Clause
#include "src/substitution/install.h"

#include "src/engine/host_call.h"
#include "src/native/host_clock.h"
#include "src/native/waits.h"
#include "src/substitution/handlers.h"
#include "src/substitution/wait_handlers.h"

namespace warpkit {

namespace {

// The records whose handler the module replaced, to put back at shutdown.
zend_function *substituted[ROW_COUNT];
// The rows whose host code reads the clock through a redirected import.
bool reaches_clock[ROW_COUNT];

// ext/intl's calendars and formatters read the clock inside ICU, not in intl's own object.
bool reads_clock_through_icu(const RowNames &row) noexcept
{
    const char *name = row.klass ? row.klass : row.name;
    return strncmp(name, "intl", 4) == 0 || strncmp(name, "datefmt_", 8) == 0;
}

zend_class_entry *row_class(const RowNames &row) noexcept
{
    return static_cast<zend_class_entry *>(
        zend_hash_str_find_ptr(CG(class_table), row.klass, strlen(row.klass)));
}

HashTable *row_table(const RowNames &row) noexcept
{
    if (!row.klass) {
        return CG(function_table);
    }
    zend_class_entry *ce = row_class(row);
    return ce ? &ce->function_table : nullptr;
}

zend_function *host_record(const RowNames &row) noexcept
{
    HashTable *table = row_table(row);
    if (!table) {
        return nullptr;
    }
    auto *record =
        static_cast<zend_function *>(zend_hash_str_find_ptr(table, row.name, strlen(row.name)));
    return record && record->type == ZEND_INTERNAL_FUNCTION ? record : nullptr;
}

// The engine disables the functions of "disable_functions" only after every module started, by
// exact name: read the list the same way.
bool disabled(const char *name) noexcept
{
    const char *list = compat::disabled_functions();
    const size_t length = strlen(name);
    for (const char *p = list; *p;) {
        while (*p == ' ' || *p == ',') {
            ++p;
        }
        const char *end = p;
        while (*end && *end != ' ' && *end != ',') {
            ++end;
        }
        if (static_cast<size_t>(end - p) == length && memcmp(p, name, length) == 0) {
            return true;
        }
        p = end;
    }
    return false;
}

// What a module function whose original is disabled answers, as the engine's own stand-in does.
void ZEND_FASTCALL disabled_original(INTERNAL_FUNCTION_PARAMETERS) noexcept
{
    (void)execute_data;
    zend_error(E_WARNING, "%s() has been disabled for security reasons",
               get_active_function_name());
    RETVAL_NULL();
}

bool register_saved(Row row, zend_function *host) noexcept
{
    const RowNames &names = row_names[row];
    HashTable *table = row_table(names);
    if (zend_hash_str_exists(table, names.saved, strlen(names.saved))) {
        if (names.klass) {
            warn_docref("warpkit couldn't create method %s::%s because already exists.",
                        names.klass, names.saved);
        } else {
            warn_docref("warpkit couldn't create function %s because already exists.", names.saved);
        }
        return false;
    }
    // Static methods stay static; a constructor's saved copy is a plain public method.
    const uint32_t flags =
        names.klass ? (ZEND_ACC_PUBLIC | (host->common.fn_flags & ZEND_ACC_STATIC)) : 0;
    // The saved copy runs the host's handler, so it takes the host's own signature, whatever this
    // engine version says it is.
    const compat::RegistrationArgInfo signature(host);
    if (!signature.ok()) {
        return false;
    }
    const zend_function_entry entries[2] = {
        compat::function_entry(names.saved, original_handlers[row], signature.head(),
                               signature.num_args(), flags),
        {},
    };
    if (names.klass) {
        return compat::add_methods(row_class(names), entries);
    }
    return zend_register_functions(nullptr, entries, nullptr, MODULE_PERSISTENT) == SUCCESS;
}

}  // namespace

void capture_originals() noexcept
{
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        const RowNames &row = row_names[i];
        zend_function *host = host_record(row);
        if (!host) {
            continue;
        }
        original_handlers[i] =
            !row.klass && disabled(row.name) ? disabled_original : host->internal_function.handler;
    }
}

void adopt_host_types() noexcept
{
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        const char *name = own_functions[i];
        zend_function *host = name ? host_record(row_names[i]) : nullptr;
        auto *own = host ? static_cast<zend_function *>(
                               zend_hash_str_find_ptr(CG(function_table), name, strlen(name)))
                         : nullptr;
        if (own) {
            compat::adopt_host_types(own, host);
        }
    }
}

void substitute_host() noexcept
{
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        const Row row = static_cast<Row>(i);
        zend_function *host = host_record(row_names[i]);
        if (!host || !has_original(row) || original_handlers[i] == disabled_original) {
            continue;
        }
        if (!register_saved(row, host)) {
            continue;
        }
        host->internal_function.handler = substitute_handlers[i];
        substituted[i] = host;
    }
}

void redirect_clock_reads() noexcept
{
    size_t redirected = 0;
    bool own_object[ROW_COUNT] = {};
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        if (has_original(static_cast<Row>(i))) {
            const size_t changed =
                redirect_host_clock(reinterpret_cast<const void *>(original_handlers[i]));
            own_object[i] = changed > 0;
            redirected += changed;
        }
    }
    // ICU reads the clock for ext/intl's calendars in libraries of its own.
    size_t icu = 0;
    if (has_original(ROW_INTL_GET_NOW)) {
        icu = redirect_library_clock("libicu");
        redirected += icu;
    }
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        // A disabled function runs none of the host's code: nothing of it misses the mock.
        reaches_clock[i] = own_object[i] || original_handlers[i] == disabled_original ||
                           (icu > 0 && reads_clock_through_icu(row_names[i]));
    }
    if (redirected == 0) {
        warn_docref("warpkit couldn't reach the clock the host's date functions read.");
    }
    redirect_waits(reaches_clock);
}

size_t rows_present() noexcept
{
    size_t count = 0;
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        count += has_original(static_cast<Row>(i)) ? 1 : 0;
    }
    return count;
}

size_t rows_substituted() noexcept
{
    size_t count = 0;
    for (zend_function *record : substituted) {
        count += record ? 1 : 0;
    }
    return count;
}

bool row_reaches_clock(Row row) noexcept
{
    return reaches_clock[row];
}

void undo_substitution() noexcept
{
    restore_host_clock();
    restore_host_waits();
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        // A record another extension took over after the module is that extension's to put back.
        if (substituted[i] && substituted[i]->internal_function.handler == substitute_handlers[i]) {
            substituted[i]->internal_function.handler = original_handlers[i];
        }
        substituted[i] = nullptr;
    }
}

}  // namespace warpkit
