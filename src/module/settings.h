// SPDX-License-Identifier: BSD-3-Clause
// The php.ini settings.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

void register_settings(int module_number) noexcept;
void unregister_settings(int module_number) noexcept;

// What startup read of the settings it alone reads (a pool's or a virtual host's value is not),
// and at each request a log line, once per process, where a pool or a host set another.
void remember_startup_settings() noexcept;
void check_startup_only_settings() noexcept;

}  // namespace warpkit
