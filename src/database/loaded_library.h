// SPDX-License-Identifier: BSD-3-Clause
// A symbol of a library another module brought in, looked up at run time: the module links none
// of the database libraries, so it loads and works where they are absent.
#pragma once

#include "src/engine/engine.h"

namespace warpkit {

// `symbol` as seen from the first of `modules` (a null-terminated list of module names) that is
// loaded: in its own shared object and the libraries it links, or in the process where it was
// built in; null when none is loaded or the symbol is not there.
void *symbol_of_module(const char *const *modules, const char *symbol) noexcept;

}  // namespace warpkit
