// SPDX-License-Identifier: BSD-3-Clause
#include "src/engine/host_classes.h"

#include "src/engine/host_call.h"

namespace warpkit {

// Looks up the four date classes in the engine's class table and publishes them through the global
// pointers, which stay null until find_host_classes has succeeded. The table below ties each
// lookup key to the pointer it fills.
zend_class_entry *ce_DateTimeZone = nullptr;
zend_class_entry *ce_DateTimeInterface = nullptr;
zend_class_entry *ce_DateTime = nullptr;
zend_class_entry *ce_DateTimeImmutable = nullptr;

namespace {

struct HostClass {
    const char *key;
    const char *name;
    const char *kind;
    zend_class_entry **ref;
};

// Keys are lower case because the class table is keyed that way; name and kind serve only the
// warning.
const HostClass host_classes[] = {
    {"datetime", "DateTime", "class", &ce_DateTime},
    {"datetimezone", "DateTimeZone", "class", &ce_DateTimeZone},
    {"datetimeimmutable", "DateTimeImmutable", "class", &ce_DateTimeImmutable},
    {"datetimeinterface", "DateTimeInterface", "interface", &ce_DateTimeInterface},
};
constexpr size_t kCount = sizeof host_classes / sizeof host_classes[0];

}  // namespace

bool find_host_classes() noexcept
{
    // Results are gathered here first, so if the third class is missing, none of the four pointers
    // has been changed.
    zend_class_entry *found[kCount];
    for (size_t i = 0; i < kCount; ++i) {
        const HostClass &c = host_classes[i];
        found[i] = static_cast<zend_class_entry *>(
            zend_hash_str_find_ptr(CG(class_table), c.key, strlen(c.key)));
        if (!found[i]) {
            warn_docref("warpkit couldn't find %s %s.", c.kind, c.name);
            return false;
        }
    }
    for (size_t i = 0; i < kCount; ++i) {
        *host_classes[i].ref = found[i];
    }
    return true;
}

}  // namespace warpkit
