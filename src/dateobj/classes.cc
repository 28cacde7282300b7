/*
 * Registers a class of static clock controls and four subclasses of the host's date classes, two
 * that follow the mock clock and two that stay on the real one. Each subclass is registered from
 * its parent first, then has handlers replaced in its own function table, and last has its
 * constructor slot pointed at the patched record. The host's date classes must be registered and
 * the handler tables filled before this runs, because both are read during registration.
 */
#include "src/dateobj/classes.h"

#include "src/clock/control.h"
#include "src/functions/arginfo.h"
#include "src/functions/follow_clock.h"

using warpkit::Row;

namespace {

constexpr uint32_t kPublicStatic = ZEND_ACC_PUBLIC | ZEND_ACC_STATIC;

// The entries name the handlers of the plain functions, so Warpkit::freeze() and warpkit_freeze()
// run the same code. The engine reads the table up to PHP_FE_END, which has to stay last.
const zend_function_entry warpkit_methods[] = {
    WARPKIT_RAW_FENTRY("freeze", zif_warpkit_freeze, arginfo_class_Warpkit_freeze, kPublicStatic)
    WARPKIT_RAW_FENTRY("travel", zif_warpkit_travel, arginfo_class_Warpkit_travel, kPublicStatic)
    WARPKIT_RAW_FENTRY("scale", zif_warpkit_scale, arginfo_class_Warpkit_scale, kPublicStatic)
    WARPKIT_RAW_FENTRY("return", zif_warpkit_return, arginfo_class_Warpkit_return, kPublicStatic)
    PHP_FE_END
};

// The engine keys function tables by lower-case name, so key must be lower case, as in
// "createfromformat". Gives nullptr when the class has no such method.
zend_function *method(zend_class_entry *ce, const char *key) noexcept
{
    return static_cast<zend_function *>(zend_hash_str_find_ptr(&ce->function_table, key, strlen(key)));
}

// The subclass inherits the host's constructor and createFromFormat, with the host's own
// signatures; its copies get the handler it needs: the mocked one, or the host's on the real
// clock whatever the mock clock shows.
void set_handler(zend_class_entry *ce, const char *key, zif_handler handler) noexcept
{
    // With no such method nothing is changed, and registration carries on.
    if (zend_function *record = method(ce, key)) {
        record->internal_function.handler = handler;
    }
}

zend_class_entry *register_date_subclass(const char *name, zend_class_entry *parent) noexcept
{
    // Only a template on the stack: the engine registers its own copy and returns that one, so
    // later changes must go to the returned entry.
    zend_class_entry ce;
    INIT_CLASS_ENTRY_EX(ce, name, strlen(name), nullptr);
    zend_class_entry *registered = zend_register_internal_class_ex(&ce, parent);
    // Instances need the parent's allocator, because the inherited date methods expect the
    // parent's object layout behind the zval.
    registered->create_object = parent->create_object;
    return registered;
}

zend_class_entry *register_mocked(const char *name, zend_class_entry *parent, Row construct,
                                  Row create) noexcept
{
    zend_class_entry *ce = register_date_subclass(name, parent);
    set_handler(ce, "__construct", warpkit::substitute_handlers[construct]);
    set_handler(ce, "createfromformat", warpkit::substitute_handlers[create]);
    // A subclass's constructor slot names the parent's record; this class has its own copy.
    ce->constructor = method(ce, "__construct");
    return ce;
}

// Replaces the constructor's handler alone, taking it from the table of originals, so `new` on
// this class does not go through the mocked constructor.
void register_real(const char *name, zend_class_entry *parent, Row construct) noexcept
{
    zend_class_entry *ce = register_date_subclass(name, parent);
    set_handler(ce, "__construct", warpkit::original_handlers[construct]);
    ce->constructor = method(ce, "__construct");
}

}  // namespace

void register_module_classes() noexcept
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY(ce, "Warpkit", warpkit_methods);
    zend_register_internal_class(&ce);

    // The entries of the mocked pair are kept in globals, while those of the real pair are not
    // stored here.
    ce_WarpkitDateTime = register_mocked("WarpkitDateTime", ce_DateTime,
                                         warpkit::ROW_DATETIME_CONSTRUCT,
                                         warpkit::ROW_DATETIME_CREATE_FROM_FORMAT);
    register_real("WarpkitOrigDateTime", ce_DateTime, warpkit::ROW_DATETIME_CONSTRUCT);
    ce_WarpkitDateTimeImmutable = register_mocked("WarpkitDateTimeImmutable", ce_DateTimeImmutable,
                                                  warpkit::ROW_IMMUTABLE_CONSTRUCT,
                                                  warpkit::ROW_IMMUTABLE_CREATE_FROM_FORMAT);
    register_real("WarpkitOrigDateTimeImmutable", ce_DateTimeImmutable,
                  warpkit::ROW_IMMUTABLE_CONSTRUCT);
}
