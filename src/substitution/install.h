// SPDX-License-Identifier: BSD-3-Clause
// Putting the module's handlers in place, once, when the engine starts.
//
// Nothing changes while requests run: the host's own records of the substituted functions and
// methods get the module's handler at startup, so every copy the engine, opcache or the JIT makes
// of them later (threads, subclasses, preloaded classes, compiled code) carries it too, and the
// handler itself decides per call, from the calling thread's clock.
#pragma once

#include "src/substitution/rows.h"

namespace warpkit {

// Keeps the host's handler of every substituted function and method. Disabled host functions
// keep none: they stay disabled for the module's own functions too.
void capture_originals() noexcept;

// Gives the module's functions named after a host function the host's parameter types where the
// generated signatures cannot say them (PHP 7.4).
void adopt_host_types() noexcept;

// Gives the host's records the module's handler and keeps each original callable under its
// "warpkit_orig_" name. Only with "warpkit.func_override" on.
void substitute_host() noexcept;

// Lets the host's handlers read the mocked clock while the module runs them.
void redirect_clock_reads() noexcept;

// What startup did, for the information page: how many rows the host has, how many of its
// records run the module's handler, and the rows whose host code cannot be made to read the
// mocked clock (none of the clock imports of its object, or of ICU for ext/intl, could be
// redirected), which therefore answer from the real clock.
size_t rows_present() noexcept;
size_t rows_substituted() noexcept;
bool row_reaches_clock(Row row) noexcept;

// Puts back everything the three above changed; run before the module is unloaded.
void undo_substitution() noexcept;

}  // namespace warpkit
