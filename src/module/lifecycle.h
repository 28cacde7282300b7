// The module's lifecycle hooks and its startup pieces.
#pragma once

#include "src/module/globals.h"

int warpkit_minit(int type, int module_number) noexcept;
int warpkit_mshutdown(int type, int module_number) noexcept;
int warpkit_rinit(int type, int module_number) noexcept;
int warpkit_rshutdown(int type, int module_number) noexcept;
void warpkit_minfo(zend_module_entry *zend_module) noexcept;

// Registers the two settings; the state id must exist first.
void register_settings(int module_number) noexcept;
void unregister_settings(int module_number) noexcept;

// Finds the host's date classes and, when all are there, registers the module's own.
void register_classes() noexcept;

extern const zend_function_entry warpkit_functions[];
