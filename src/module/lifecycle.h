// SPDX-License-Identifier: BSD-3-Clause
// The module's lifecycle hooks and its startup pieces.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

warpkit_hook_result warpkit_minit(int type, int module_number) noexcept;
warpkit_hook_result warpkit_mshutdown(int type, int module_number) noexcept;
warpkit_hook_result warpkit_rinit(int type, int module_number) noexcept;
warpkit_hook_result warpkit_rshutdown(int type, int module_number) noexcept;
void warpkit_minfo(zend_module_entry *zend_module) noexcept;

}  // namespace warpkit
