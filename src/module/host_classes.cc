// Looks up the host's date classes once at startup.
#include "src/functions/host_call.h"
#include "src/module/lifecycle.h"

namespace {

// The key is in lower case because the engine's class table is keyed that way; name and kind only
// word the warning.
struct HostClass {
    const char *key;
    const char *name;
    const char *kind;
    zend_class_entry **ref;
};

const HostClass host_classes[] = {
    {"datetime", "DateTime", "class", &ce_DateTime},
    {"datetimezone", "DateTimeZone", "class", &ce_DateTimeZone},
    {"datetimeimmutable", "DateTimeImmutable", "class", &ce_DateTimeImmutable},
    {"datetimeinterface", "DateTimeInterface", "interface", &ce_DateTimeInterface},
};

}  // namespace

// Works in two passes so that a missing class returns false with none of the shared class pointers
// changed.
bool find_host_classes() noexcept
{
    // Its size and both loop bounds must match the number of rows in host_classes.
    zend_class_entry *found[4];
    for (size_t i = 0; i < 4; ++i) {
        const HostClass &c = host_classes[i];
        found[i] = static_cast<zend_class_entry *>(
            zend_hash_str_find_ptr(CG(class_table), c.key, strlen(c.key)));
        if (!found[i]) {
            warpkit::warn_docref("warpkit couldn't find %s %s.", c.kind, c.name);
            return false;
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        *host_classes[i].ref = found[i];
    }
    return true;
}
