/*
 * Swaps entries in the engine's function table so that a script calling a host time function by
 * name runs the module's replacement. Overriding first copies the host's record to a saved name,
 * then puts a copy of the replacement under the host's name; restoring copies the saved record
 * back and deletes the saved entry. The two passes share a bit mask in the module's globals, one
 * bit per table row, so restoring touches only rows that were really swapped.
 */
#include "src/substitution/functions.h"

#include "src/functions/host_call.h"
#include "src/substitution/records.h"

using warpkit::add_function_copy;
using warpkit::detach_arg_info;
using warpkit::find_function;
using warpkit::replace_with_copy;

namespace {

struct override_func_row {
    const char *host;
    const char *replacement;
    const char *saved;
};

// Adjacent literals join, so "date" gives "date", "warpkit_date" and "warpkit_orig_date"; the
// argument must be a string literal.
#define WARPKIT_ROW(name) {name, "warpkit_" name, "warpkit_orig_" name}
const override_func_row override_func_table[] = {
    WARPKIT_ROW("time"),
    WARPKIT_ROW("mktime"),
    WARPKIT_ROW("gmmktime"),
    WARPKIT_ROW("date"),
    WARPKIT_ROW("gmdate"),
    WARPKIT_ROW("idate"),
    WARPKIT_ROW("getdate"),
    WARPKIT_ROW("localtime"),
    WARPKIT_ROW("strtotime"),
    WARPKIT_ROW("strftime"),
    WARPKIT_ROW("gmstrftime"),
    WARPKIT_ROW("microtime"),
    WARPKIT_ROW("gettimeofday"),
    WARPKIT_ROW("unixtojd"),
    WARPKIT_ROW("date_create"),
    WARPKIT_ROW("date_create_from_format"),
    WARPKIT_ROW("date_create_immutable"),
    WARPKIT_ROW("date_create_immutable_from_format"),
    {nullptr, nullptr, nullptr},
};
#undef WARPKIT_ROW

static_assert(sizeof(override_func_table) / sizeof(override_func_table[0]) - 1 <= 32,
              "one bit of substituted_functions per row");

// The replacement's copy stands in for the original: it answers to the original's name and
// module, so the host's messages, backtraces and get_extension_funcs() see date(), not
// warpkit_date().
void stand_in_for(zend_function *copy, const zend_function *original) noexcept
{
    copy->common.function_name = original->common.function_name;
    copy->internal_function.module = original->internal_function.module;
    // Must follow the name assignment: for an internal function this counts a reference to its
    // name, which the copy now shares with the original.
    function_add_ref(copy);
}

}  // namespace

int override_functions() noexcept
{
    HashTable *table = EG(function_table);
    uint32_t substituted = 0;
    for (uint32_t i = 0; override_func_table[i].host; ++i) {
        const override_func_row &row = override_func_table[i];
        zend_function *host = find_function(table, row.host);
        // A name that is absent or belongs to a script's own function is skipped without a
        // warning, and its bit stays clear.
        if (!host || host->type != ZEND_INTERNAL_FUNCTION) {
            continue;
        }
        zend_function *replacement = find_function(table, row.replacement);
        if (!replacement) {
            warpkit::warn_docref("warpkit couldn't find function %s.", row.replacement);
            continue;
        }
        if (find_function(table, row.saved)) {
            warpkit::warn_docref("warpkit couldn't create function %s because already exists.",
                                 row.saved);
            continue;
        }
        zend_function *saved = add_function_copy(table, row.saved, host);
        if (!saved) {
            continue;
        }
        function_add_ref(saved);
        detach_arg_info(host);
        zend_function *copy = replace_with_copy(table, row.host, replacement);
        // The identity comes from the saved copy, since the host's own entry has just been
        // replaced.
        stand_in_for(copy, saved);
        // Set only once the whole swap is done: "date" is row 3, so it adds 8.
        substituted |= 1u << i;
    }
    WARPKIT_G(substituted_functions) = substituted;
    return SUCCESS;
}

int restore_functions() noexcept
{
    HashTable *table = EG(function_table);
    // Only rows this request substituted: a saved name that some other extension owns is not ours
    // to move or delete.
    const uint32_t substituted = WARPKIT_G(substituted_functions);
    // Cleared up front, so a second call finds no rows to restore.
    WARPKIT_G(substituted_functions) = 0;
    for (uint32_t i = 0; override_func_table[i].host; ++i) {
        if (!(substituted & (1u << i))) {
            continue;
        }
        const override_func_row &row = override_func_table[i];
        zend_function *saved = find_function(table, row.saved);
        zend_function *current = find_function(table, row.host);
        if (!saved || !current) {
            continue;
        }
        detach_arg_info(current);
        zend_function *restored = replace_with_copy(table, row.host, saved);
        // The restored copy needs its own reference to the name, because deleting the saved entry
        // below gives one up.
        function_add_ref(restored);
        detach_arg_info(saved);
        zend_hash_str_del(table, row.saved, strlen(row.saved));
    }
    return SUCCESS;
}
