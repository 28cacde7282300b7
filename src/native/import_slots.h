// SPDX-License-Identifier: BSD-3-Clause
// Redirecting a loaded object's imports of a C library function to a function of ours, and back.
// Plain C++ over the ELF dynamic section: no engine headers.
//
// Code in the engine reaches the clock and the sleeps of the C library (gettimeofday(), time(),
// clock_gettime(), nanosleep(), usleep(), sleep()) through its import slots (the global offset
// table). Pointing those slots of the objects that hold the host's date functions at the module's
// own stand-ins lets the host's own code answer at a mocked instant.
#pragma once

#include <cstddef>

namespace warpkit {

struct ImportSlot {
    void **slot;     // the object's import slot
    void *original;     // what it held before
    void *replacement;  // what it was pointed at
};

// Points every import slot of `symbol` in the loaded object that contains `address` at
// `replacement`, recording each into `out` (at most `capacity`). Returns how many it changed;
// 0 when the object imports no such symbol or cannot be read.
size_t redirect_imports(const void *address, const char *symbol, void *replacement,
                        ImportSlot *out, size_t capacity) noexcept;

// Puts a slot back as it was, unless something else was written there since (another library
// that redirected it after us): that one stays in force.
void restore_import(const ImportSlot &slot) noexcept;

// The start of the loaded object that contains `address`, or null.
const void *object_base(const void *address) noexcept;

// An address inside each loaded object whose file name contains `name`, at most `capacity`;
// returns how many were found.
size_t objects_named(const char *name, const void **out, size_t capacity) noexcept;

}  // namespace warpkit
