// SPDX-License-Identifier: BSD-3-Clause
// The module's classes: Warpkit and the four date subclasses.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

void register_module_classes() noexcept;

}  // namespace warpkit
