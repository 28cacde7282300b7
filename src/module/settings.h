// SPDX-License-Identifier: BSD-3-Clause
// The php.ini settings.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

void register_settings(int module_number) noexcept;
void unregister_settings(int module_number) noexcept;

}  // namespace warpkit
