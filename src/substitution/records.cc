/*
 * Puts function records into the engine's hash tables and swaps them there. add_function_copy and
 * replace_with_copy both go through make_copy, which picks the allocator by the table's lifetime,
 * while exchange moves bare pointers and allocates nothing.
 */
#include "src/substitution/records.h"

namespace warpkit {

// The host's destructor frees records persistently; in a request-lived table the copy is marked
// arena-allocated instead, so the request allocator alone reclaims it.
zend_function *make_copy(const HashTable *table, const zend_function *source) noexcept
{
    const bool persistent = GC_FLAGS(table) & IS_ARRAY_PERSISTENT;
    auto *copy = static_cast<zend_function *>(
        persistent ? pemalloc(sizeof(zend_internal_function), 1)
                   : emalloc(sizeof(zend_internal_function)));
    // The copy is shallow: names, argument information and other pointed-to data stay shared with
    // the source. Only the size of an internal record is copied, so a user function does not fit
    // here.
    memcpy(copy, source, sizeof(zend_internal_function));
    if (!persistent) {
        copy->common.fn_flags |= ZEND_ACC_ARENA_ALLOCATED;
    }
    return copy;
}

zend_function *find_function(HashTable *table, const char *key) noexcept
{
    return static_cast<zend_function *>(zend_hash_str_find_ptr(table, key, strlen(key)));
}

zend_function *add_function_copy(HashTable *table, const char *key,
                                 const zend_function *source) noexcept
{
    zval *slot = zend_hash_str_add_empty_element(table, key, strlen(key));
    if (!slot) {
        return nullptr;
    }
    zend_function *copy = make_copy(table, source);
    ZVAL_PTR(slot, copy);
    return copy;
}

zend_function *replace_with_copy(HashTable *table, const char *key,
                                 const zend_function *source) noexcept
{
    zend_function *copy = make_copy(table, source);
    zend_hash_str_update_ptr(table, key, strlen(key), copy);
    return copy;
}

zend_function *exchange(HashTable *table, const char *key, zend_function *record) noexcept
{
    zval *slot = zend_hash_str_find(table, key, strlen(key));
    if (!slot) {
        return nullptr;
    }
    auto *held = static_cast<zend_function *>(Z_PTR_P(slot));
    // Writing the slot directly bypasses the table's destructor, which an update through the hash
    // API would run on the held record.
    Z_PTR_P(slot) = record;
    return held;
}

void detach_arg_info(zend_function *record) noexcept
{
    // Clears only this record's pointer; copies made earlier keep theirs. User functions are left
    // untouched.
    if (record->type == ZEND_INTERNAL_FUNCTION) {
        record->internal_function.arg_info = nullptr;
    }
}

}  // namespace warpkit
