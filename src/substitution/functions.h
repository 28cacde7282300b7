// Per request, the host's time functions answer to their own names from the module's
// replacements, the originals staying reachable under "warpkit_orig_" names.
#pragma once

#include "src/module/globals.h"

int override_functions() noexcept;
int restore_functions() noexcept;
