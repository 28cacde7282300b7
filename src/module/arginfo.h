// SPDX-License-Identifier: BSD-3-Clause
// The signatures, function list and method lists generated from warpkit.stub.php, for the PHP this
// build is for. Include it only where the lists are used: each including file gets its own copy.
#pragma once

#include "src/engine/globals.h"

#include WARPKIT_ARGINFO_HEADER
