// SPDX-License-Identifier: BSD-3-Clause
// The host's date classes, looked up once at startup.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

extern zend_class_entry *ce_DateTimeZone;
extern zend_class_entry *ce_DateTimeInterface;
extern zend_class_entry *ce_DateTime;
extern zend_class_entry *ce_DateTimeImmutable;

// Finds them; false, with a warning, when one is missing.
bool find_host_classes() noexcept;

}  // namespace warpkit
