// Copying function records between the entries of a function or method table.
#pragma once

#include "src/module/globals.h"

namespace warpkit {

// The record stored under a lower-case key, or null when the key is absent or holds none.
zend_function *find_function(HashTable *table, const char *key) noexcept;

// Stores under `key`, which must not exist yet, a copy of `source`; the key is made first and the
// copy only once that succeeded. Returns the copy, or null when the key exists.
zend_function *add_function_copy(HashTable *table, const char *key,
                                 const zend_function *source) noexcept;

// Makes the existing entry `key` hold a copy of `source`; the host destroys the record it held.
zend_function *replace_with_copy(HashTable *table, const char *key,
                                 const zend_function *source) noexcept;

// A byte copy of the internal record `source`, from the allocator that matches `table`, not yet
// stored anywhere.
zend_function *make_copy(const HashTable *table, const zend_function *source) noexcept;

// Makes the existing entry `key` hold `record` and returns the record it held, which is not
// destroyed: the caller takes it over. Null, and nothing changed, when the key is absent.
zend_function *exchange(HashTable *table, const char *key, zend_function *record) noexcept;

// Before the host destroys an internal record whose argument information a surviving copy still
// points to, detach it from that information.
void detach_arg_info(zend_function *record) noexcept;

}  // namespace warpkit
