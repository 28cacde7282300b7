// SPDX-License-Identifier: BSD-3-Clause
#include "src/module/classes.h"

#include "src/controls/controls.h"
#include "src/engine/host_classes.h"
#include "src/module/arginfo.h"
#include "src/substitution/handlers.h"

namespace warpkit {

namespace {

zend_function *method(zend_class_entry *ce, const char *key) noexcept
{
    return static_cast<zend_function *>(
        zend_hash_str_find_ptr(&ce->function_table, key, strlen(key)));
}

// The subclass inherits the host's constructor and createFromFormat, with the host's own
// signatures; its copies get the handler it needs: the mocked one, or the host's on the real
// clock whatever the mock clock shows.
void set_handler(zend_class_entry *ce, const char *key, zif_handler handler) noexcept
{
    if (zend_function *record = method(ce, key)) {
        record->internal_function.handler = handler;
    }
}

zend_class_entry *register_date_subclass(const char *name, zend_class_entry *parent) noexcept
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY_EX(ce, name, strlen(name), nullptr);
    zend_class_entry *registered = zend_register_internal_class_ex(&ce, parent);
    registered->create_object = parent->create_object;
    return registered;
}

void register_mocked(const char *name, zend_class_entry *parent, Row construct, Row create) noexcept
{
    zend_class_entry *ce = register_date_subclass(name, parent);
    set_handler(ce, "__construct", substitute_handlers[construct]);
    set_handler(ce, "createfromformat", substitute_handlers[create]);
    // A subclass's constructor slot names the parent's record; this class has its own copy.
    ce->constructor = method(ce, "__construct");
}

void register_real(const char *name, zend_class_entry *parent, Row construct, Row create) noexcept
{
    zend_class_entry *ce = register_date_subclass(name, parent);
    set_handler(ce, "__construct", original_handlers[construct]);
    set_handler(ce, "createfromformat", original_handlers[create]);
    ce->constructor = method(ce, "__construct");
}

}  // namespace

void register_module_classes() noexcept
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY(ce, "Warpkit", class_Warpkit_methods);
    zend_register_internal_class(&ce);

    register_mocked("WarpkitDateTime", ce_DateTime, ROW_DATETIME_CONSTRUCT,
                    ROW_DATETIME_CREATE_FROM_FORMAT);
    register_real("WarpkitOrigDateTime", ce_DateTime, ROW_DATETIME_CONSTRUCT,
                  ROW_DATETIME_CREATE_FROM_FORMAT);
    register_mocked("WarpkitDateTimeImmutable", ce_DateTimeImmutable, ROW_IMMUTABLE_CONSTRUCT,
                    ROW_IMMUTABLE_CREATE_FROM_FORMAT);
    register_real("WarpkitOrigDateTimeImmutable", ce_DateTimeImmutable, ROW_IMMUTABLE_CONSTRUCT,
                  ROW_IMMUTABLE_CREATE_FROM_FORMAT);
}

}  // namespace warpkit
