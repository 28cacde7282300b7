// The module's lifecycle hooks and its startup pieces.
#pragma once

#include "src/module/globals.h"

warpkit_hook_result warpkit_minit(int type, int module_number) noexcept;
warpkit_hook_result warpkit_mshutdown(int type, int module_number) noexcept;
warpkit_hook_result warpkit_rinit(int type, int module_number) noexcept;
warpkit_hook_result warpkit_rshutdown(int type, int module_number) noexcept;
void warpkit_minfo(zend_module_entry *zend_module) noexcept;

// Registers the two settings; the state block must exist first.
void register_settings(int module_number) noexcept;
void unregister_settings(int module_number) noexcept;

// Finds the host's date classes; false, with a warning, when one is missing.
bool find_host_classes() noexcept;

extern const zend_function_entry warpkit_functions[];
