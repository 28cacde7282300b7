// SPDX-License-Identifier: BSD-3-Clause
// Symbols of the libraries that other modules loaded, through the handle the engine keeps for each.
#include "src/database/loaded_library.h"

#include <dlfcn.h>

namespace warpkit {

void *symbol_of_module(const char *const *modules, const char *symbol) noexcept
{
    for (; *modules; ++modules) {
        const auto *module = static_cast<zend_module_entry *>(
            zend_hash_str_find_ptr(&module_registry, *modules, std::strlen(*modules)));
        if (module) {
            // A module built into the engine has no handle of its own: its symbols are the
            // process's.
            return dlsym(module->handle ? module->handle : RTLD_DEFAULT, symbol);
        }
    }
    return nullptr;
}

}  // namespace warpkit
