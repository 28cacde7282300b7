#include "src/substitution/install.h"


#include "src/clock/host_clock.h"
#include "src/functions/arginfo.h"
#include "src/functions/follow_clock.h"
#include "src/functions/host_call.h"

using warpkit::Row;
using warpkit::row_names;

namespace {

struct SavedSignature {
    const zend_internal_arg_info *arg_info;
    uint32_t num_args;
};

#define WARPKIT_SIGNATURE(info) {info, static_cast<uint32_t>(sizeof(info) / sizeof(info[0]) - 1)}
const SavedSignature saved_signatures[warpkit::ROW_COUNT] = {
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_time),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_mktime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_gmmktime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_date),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_gmdate),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_idate),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_getdate),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_localtime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_strtotime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_strftime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_gmstrftime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_microtime),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_gettimeofday),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_unixtojd),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_date_create),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_date_create_from_format),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_date_create_immutable),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_date_create_immutable_from_format),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_easter_date),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_easter_days),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_sleep),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_usleep),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_time_nanosleep),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_time_sleep_until),
    WARPKIT_SIGNATURE(arginfo_warpkit_orig_hrtime),
    WARPKIT_SIGNATURE(arginfo_class_DateTime_warpkit_orig___construct),
    WARPKIT_SIGNATURE(arginfo_class_DateTime_warpkit_orig_createFromFormat),
    WARPKIT_SIGNATURE(arginfo_class_DateTimeImmutable_warpkit_orig___construct),
    WARPKIT_SIGNATURE(arginfo_class_DateTimeImmutable_warpkit_orig_createFromFormat),
    WARPKIT_SIGNATURE(arginfo_class_IntlCalendar_warpkit_orig_getNow),
    WARPKIT_SIGNATURE(arginfo_class_IntlCalendar_warpkit_orig_createInstance),
    WARPKIT_SIGNATURE(arginfo_class_IntlGregorianCalendar_warpkit_orig_createInstance),
    WARPKIT_SIGNATURE(arginfo_class_IntlGregorianCalendar_warpkit_orig___construct),
};
#undef WARPKIT_SIGNATURE

// The records whose handler the module replaced, to put back at shutdown.
zend_function *substituted[warpkit::ROW_COUNT];

zend_class_entry *row_class(const warpkit::RowNames &row) noexcept
{
    return static_cast<zend_class_entry *>(
        zend_hash_str_find_ptr(CG(class_table), row.klass, strlen(row.klass)));
}

HashTable *row_table(const warpkit::RowNames &row) noexcept
{
    if (!row.klass) {
        return CG(function_table);
    }
    zend_class_entry *ce = row_class(row);
    return ce ? &ce->function_table : nullptr;
}

zend_function *host_record(const warpkit::RowNames &row) noexcept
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
    const char *list = warpkit::compat::disabled_functions();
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
    zend_error(E_WARNING, "%s() has been disabled for security reasons", get_active_function_name());
    RETVAL_NULL();
}

bool register_saved(Row row, zend_function *host) noexcept
{
    const warpkit::RowNames &names = row_names[row];
    HashTable *table = row_table(names);
    if (zend_hash_str_exists(table, names.saved, strlen(names.saved))) {
        if (names.klass) {
            warpkit::warn_docref("warpkit couldn't create method %s::%s because already exists.",
                                 names.klass, names.saved);
        } else {
            warpkit::warn_docref("warpkit couldn't create function %s because already exists.",
                                 names.saved);
        }
        return false;
    }
    // Static methods stay static; a constructor's saved copy is a plain public method.
    const uint32_t flags =
        names.klass ? (ZEND_ACC_PUBLIC | (host->common.fn_flags & ZEND_ACC_STATIC)) : 0;
    const zend_function_entry entries[2] = {
        warpkit::compat::function_entry(names.saved, warpkit::original_handlers[row],
                                        saved_signatures[row].arg_info,
                                        saved_signatures[row].num_args, flags),
        {},
    };
    if (names.klass) {
        return warpkit::compat::add_methods(row_class(names), entries);
    }
    return zend_register_functions(nullptr, entries, nullptr, MODULE_PERSISTENT) == SUCCESS;
}

}  // namespace

void capture_originals() noexcept
{
    for (uint32_t i = 0; i < warpkit::ROW_COUNT; ++i) {
        const warpkit::RowNames &row = row_names[i];
        zend_function *host = host_record(row);
        if (!host) {
            continue;
        }
        warpkit::original_handlers[i] = !row.klass && disabled(row.name)
                                            ? disabled_original
                                            : host->internal_function.handler;
    }
}

void substitute_host() noexcept
{
    for (uint32_t i = 0; i < warpkit::ROW_COUNT; ++i) {
        const Row row = static_cast<Row>(i);
        zend_function *host = host_record(row_names[i]);
        if (!host || !warpkit::has_original(row) ||
            warpkit::original_handlers[i] == disabled_original) {
            continue;
        }
        if (!register_saved(row, host)) {
            continue;
        }
        host->internal_function.handler = warpkit::substitute_handlers[i];
        substituted[i] = host;
    }
}

void redirect_clock_reads() noexcept
{
    size_t redirected = 0;
    for (uint32_t i = 0; i < warpkit::ROW_COUNT; ++i) {
        if (warpkit::has_original(static_cast<Row>(i))) {
            redirected += warpkit::redirect_host_clock(
                reinterpret_cast<const void *>(warpkit::original_handlers[i]));
        }
    }
    // ICU reads the clock for ext/intl's calendars in libraries of its own.
    if (warpkit::has_original(warpkit::ROW_INTL_GET_NOW)) {
        redirected += warpkit::redirect_library_clock("libicu");
    }
    if (redirected == 0) {
        warpkit::warn_docref("warpkit couldn't reach the clock the host's date functions read.");
    }
}

void undo_substitution() noexcept
{
    warpkit::restore_host_clock();
    for (uint32_t i = 0; i < warpkit::ROW_COUNT; ++i) {
        if (substituted[i]) {
            substituted[i]->internal_function.handler = warpkit::original_handlers[i];
            substituted[i] = nullptr;
        }
    }
}
