#include "src/dateobj/classes.h"

#include "src/clock/control.h"
#include "src/dateobj/create_from_format.h"
#include "src/dateobj/creators.h"
#include "src/module/arginfo.h"

namespace {

constexpr uint32_t kPublicStatic = ZEND_ACC_PUBLIC | ZEND_ACC_STATIC;
constexpr uint32_t kPublicConstructor = ZEND_ACC_PUBLIC | ZEND_ACC_CTOR;

const zend_function_entry warpkit_methods[] = {
    ZEND_RAW_FENTRY("freeze", zif_warpkit_freeze, arginfo_warpkit_timestamp, kPublicStatic)
    ZEND_RAW_FENTRY("travel", zif_warpkit_travel, arginfo_warpkit_timestamp, kPublicStatic)
    ZEND_RAW_FENTRY("scale", zif_warpkit_scale, arginfo_warpkit_scale, kPublicStatic)
    ZEND_RAW_FENTRY("return", zif_warpkit_return, arginfo_warpkit_none, kPublicStatic)
    PHP_FE_END
};

const zend_function_entry warpkit_datetime_methods[] = {
    ZEND_RAW_FENTRY("__construct", zim_WarpkitDateTime___construct, arginfo_warpkit_date_create,
                    kPublicConstructor)
    ZEND_RAW_FENTRY("createFromFormat", zif_warpkit_date_create_from_format,
                    arginfo_warpkit_create_from_format, kPublicStatic)
    PHP_FE_END
};

const zend_function_entry warpkit_orig_datetime_methods[] = {
    ZEND_RAW_FENTRY("__construct", zim_WarpkitOrigDateTime___construct,
                    arginfo_warpkit_date_create, kPublicConstructor)
    PHP_FE_END
};

const zend_function_entry warpkit_datetime_immutable_methods[] = {
    ZEND_RAW_FENTRY("__construct", zim_WarpkitDateTimeImmutable___construct,
                    arginfo_warpkit_date_create, kPublicConstructor)
    ZEND_RAW_FENTRY("createFromFormat", zif_warpkit_date_create_immutable_from_format,
                    arginfo_warpkit_create_from_format, kPublicStatic)
    PHP_FE_END
};

const zend_function_entry warpkit_orig_datetime_immutable_methods[] = {
    ZEND_RAW_FENTRY("__construct", zim_WarpkitOrigDateTimeImmutable___construct,
                    arginfo_warpkit_date_create, kPublicConstructor)
    PHP_FE_END
};

zend_class_entry *register_date_subclass(const char *name, const zend_function_entry *methods,
                                         zend_class_entry *parent) noexcept
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY_EX(ce, name, strlen(name), methods);
    zend_class_entry *registered = zend_register_internal_class_ex(&ce, parent);
    registered->create_object = parent->create_object;
    return registered;
}

}  // namespace

void register_module_classes() noexcept
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY(ce, "Warpkit", warpkit_methods);
    zend_register_internal_class(&ce);

    ce_WarpkitDateTime =
        register_date_subclass("WarpkitDateTime", warpkit_datetime_methods, ce_DateTime);
    register_date_subclass("WarpkitOrigDateTime", warpkit_orig_datetime_methods, ce_DateTime);
    ce_WarpkitDateTimeImmutable = register_date_subclass(
        "WarpkitDateTimeImmutable", warpkit_datetime_immutable_methods, ce_DateTimeImmutable);
    register_date_subclass("WarpkitOrigDateTimeImmutable", warpkit_orig_datetime_immutable_methods,
                           ce_DateTimeImmutable);
}
