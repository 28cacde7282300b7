// SPDX-License-Identifier: BSD-3-Clause
// mysqlnd's declarations, where the engine built against has them (its ext/mysqlnd headers): the
// module uses its types and reaches its functions and tables through the loaded module only.
#pragma once

#include "src/engine/engine.h"

#if __has_include("ext/mysqlnd/mysqlnd.h")
#define WARPKIT_HAVE_MYSQLND 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
// 8.5's statistics array is counted_by, an attribute of C only.
#pragma GCC diagnostic ignored "-Wattributes"
extern "C" {
#include "ext/mysqlnd/mysqlnd.h"
#include "ext/mysqlnd/mysqlnd_connection.h"
#include "ext/mysqlnd/mysqlnd_ext_plugin.h"
}
#pragma GCC diagnostic pop
#else
#define WARPKIT_HAVE_MYSQLND 0
#endif
