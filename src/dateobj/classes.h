// The module's classes: Warpkit and the four date subclasses.
#pragma once

#include "src/module/globals.h"

void register_module_classes() noexcept;
