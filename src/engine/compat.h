// SPDX-License-Identifier: BSD-3-Clause
// Everything that differs between the engine versions the module builds against (7.4 to 8.5,
// thread-safe or not). No other file tests PHP_VERSION_ID or ZTS.
#pragma once

#if PHP_VERSION_ID >= 80100
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
extern "C" {
#include "Zend/zend_extensions.h"
#include "Zend/zend_observer.h"
}
#pragma GCC diagnostic pop
#endif

// The result type of the module's lifecycle hooks.
#if PHP_VERSION_ID >= 80000
using warpkit_hook_result = zend_result;
#else
using warpkit_hook_result = int;
#endif

// The field a boolean setting writes: zend_bool before 8.0, bool from 8.0.
#if PHP_VERSION_ID >= 80000
using warpkit_ini_bool = bool;
#else
using warpkit_ini_bool = zend_bool;
#endif

// The argument information and function lists generated from warpkit.stub.php: PHP 8's own, or the
// untyped legacy form PHP 7.4 understands.
#if PHP_VERSION_ID >= 80000
#define WARPKIT_ARGINFO_HEADER "warpkit_arginfo.h"
#else
#define WARPKIT_ARGINFO_HEADER "warpkit_legacy_arginfo.h"
#endif

// The module's copy of the engine's per-thread pointer, which every access to the engine's and the
// module's globals starts from on thread-safe engines: with the C library's dynamic linker in its
// static block (initial-exec), as the engine keeps its own from 8.3 on, one load to reach.
#if defined(ZTS) && defined(ZEND_ENABLE_STATIC_TSRMLS_CACHE) && defined(__GLIBC__)
#define WARPKIT_TSRMLS_CACHE_EXTERN() \
    extern TSRM_TLS void *TSRMLS_CACHE __attribute__((tls_model("initial-exec")));
#define WARPKIT_TSRMLS_CACHE_DEFINE() \
    TSRM_TLS void *TSRMLS_CACHE __attribute__((tls_model("initial-exec"))) = NULL;
#else
#define WARPKIT_TSRMLS_CACHE_EXTERN() ZEND_TSRMLS_CACHE_EXTERN()
#define WARPKIT_TSRMLS_CACHE_DEFINE() ZEND_TSRMLS_CACHE_DEFINE()
#endif

namespace warpkit::compat {

// A method call by name: the engine takes the object as a value before 8.0, as itself from 8.0.
inline void call_method(zval *object, zend_class_entry *ce, const char *name, size_t length,
                        zval *result, uint32_t count, zval *a1, zval *a2)
{
#if PHP_VERSION_ID >= 80000
    zend_call_method(object ? Z_OBJ_P(object) : nullptr, ce, nullptr, name, length, result, count,
                     a1, a2);
#else
    zend_call_method(object, ce, nullptr, name, length, result, count, a1, a2);
#endif
}

// A function-list entry built at run time, for records whose handler is only known then.
inline zend_function_entry function_entry(const char *name, zif_handler handler,
                                          const zend_internal_arg_info *arg_info, uint32_t num_args,
                                          uint32_t flags) noexcept
{
    zend_function_entry entry{};
    entry.fname = name;
    entry.handler = handler;
    entry.arg_info = arg_info;
    entry.num_args = num_args;
    entry.flags = flags;
    return entry;
}

// Adds methods to a class that is already registered. 7.4's registration also rewrites the class's
// constructor, destructor and magic-method slots from the methods it registers: keep the class's.
inline bool add_methods(zend_class_entry *ce, const zend_function_entry *entries) noexcept
{
#if PHP_VERSION_ID < 80000
    zend_function *const slots[] = {
        ce->constructor, ce->destructor,     ce->clone,           ce->__call,  ce->__callstatic,
        ce->__tostring,  ce->__get,          ce->__set,           ce->__unset, ce->__isset,
        ce->__debugInfo, ce->serialize_func, ce->unserialize_func};
#endif
    const bool added =
        zend_register_functions(ce, entries, &ce->function_table, MODULE_PERSISTENT) == SUCCESS;
#if PHP_VERSION_ID < 80000
    ce->constructor = slots[0];
    ce->destructor = slots[1];
    ce->clone = slots[2];
    ce->__call = slots[3];
    ce->__callstatic = slots[4];
    ce->__tostring = slots[5];
    ce->__get = slots[6];
    ce->__set = slots[7];
    ce->__unset = slots[8];
    ce->__isset = slots[9];
    ce->__debugInfo = slots[10];
    ce->serialize_func = slots[11];
    ce->unserialize_func = slots[12];
#endif
    return added;
}

// A registered record's argument information in the form registration reads, so another record
// can be registered with the same signature: registration takes class names as C strings (7.4
// marks a nullable one with a leading "?"), which it turns into the engine's own names and lists
// in a copy of its own. Built for the call to zend_register_functions() and released after it.
class RegistrationArgInfo {
public:
    explicit RegistrationArgInfo(const zend_function *record) noexcept
    {
        const zend_internal_function &f = record->internal_function;
        if (!f.arg_info) {
            return;
        }
        count_ = f.num_args + 1 + ((f.fn_flags & ZEND_ACC_VARIADIC) ? 1 : 0);
        const zend_internal_arg_info *source = f.arg_info - 1;
        info_ = source;
        // Without a type of any kind registration keeps the array itself: the record's own, which
        // lives as long as the engine.
        if (!(f.fn_flags & (ZEND_ACC_HAS_RETURN_TYPE | ZEND_ACC_HAS_TYPE_HINTS))) {
            return;
        }
        copy_ = static_cast<zend_internal_arg_info *>(calloc(count_, sizeof *copy_));
        names_ = static_cast<char **>(calloc(count_, sizeof *names_));
        if (!copy_ || !names_) {
            ok_ = false;
            return;
        }
        memcpy(copy_, source, count_ * sizeof *copy_);
        for (uint32_t i = 0; i < count_; ++i) {
            if (!literal(&copy_[i].type, &names_[i])) {
                ok_ = false;
                return;
            }
        }
        info_ = copy_;
    }
    ~RegistrationArgInfo()
    {
        for (uint32_t i = 0; names_ && i < count_; ++i) {
            free(names_[i]);
        }
        free(names_);
        free(copy_);
    }
    RegistrationArgInfo(const RegistrationArgInfo &) = delete;
    RegistrationArgInfo &operator=(const RegistrationArgInfo &) = delete;

    bool ok() const noexcept { return ok_; }
    // The array's head (the return type and required count), and the entry's argument count.
    const zend_internal_arg_info *head() const noexcept { return info_; }
    uint32_t num_args() const noexcept { return count_ ? count_ - 1 : 0; }

private:
    static char *join(const char *prefix, const char *const *parts, uint32_t n) noexcept
    {
        size_t length = strlen(prefix) + 1;
        for (uint32_t i = 0; i < n; ++i) {
            length += strlen(parts[i]) + 1;
        }
        char *out = static_cast<char *>(malloc(length));
        if (!out) {
            return nullptr;
        }
        strcpy(out, prefix);
        for (uint32_t i = 0; i < n; ++i) {
            if (i) {
                strcat(out, "|");
            }
            strcat(out, parts[i]);
        }
        return out;
    }

    // Rewrites one registered type into its registration form; false when out of memory.
    static bool literal(zend_type *type, char **owned) noexcept
    {
#if PHP_VERSION_ID >= 80000
        const char *parts[16];
        uint32_t n = 0;
        if (ZEND_TYPE_HAS_LIST(*type)) {
            const zend_type_list *list = ZEND_TYPE_LIST(*type);
            for (uint32_t i = 0; i < list->num_types && n < 16; ++i) {
                if (ZEND_TYPE_HAS_NAME(list->types[i])) {
                    parts[n++] = ZSTR_VAL(ZEND_TYPE_NAME(list->types[i]));
                }
            }
        } else if (ZEND_TYPE_HAS_NAME(*type)) {
            parts[n++] = ZSTR_VAL(ZEND_TYPE_NAME(*type));
        } else {
            return true;
        }
        *owned = join("", parts, n);
        if (!*owned) {
            return false;
        }
        ZEND_TYPE_FULL_MASK(*type) &= ~(_ZEND_TYPE_NAME_BIT | _ZEND_TYPE_LIST_BIT);
#ifdef _ZEND_TYPE_LITERAL_NAME_BIT
        ZEND_TYPE_FULL_MASK(*type) |= _ZEND_TYPE_LITERAL_NAME_BIT;
#else
        ZEND_TYPE_FULL_MASK(*type) |= _ZEND_TYPE_NAME_BIT;
#endif
        type->ptr = *owned;
        return true;
#else
        if (!ZEND_TYPE_IS_CLASS(*type)) {
            return true;
        }
        const char *name = ZSTR_VAL(ZEND_TYPE_NAME(*type));
        *owned = join(ZEND_TYPE_ALLOW_NULL(*type) ? "?" : "", &name, 1);
        if (!*owned) {
            return false;
        }
        *type = reinterpret_cast<zend_type>(*owned);
        return true;
#endif
    }

    const zend_internal_arg_info *info_ = nullptr;
    zend_internal_arg_info *copy_ = nullptr;
    char **names_ = nullptr;
    uint32_t count_ = 0;
    bool ok_ = true;
};

// PHP 7.4's argument information, generated untyped from the stub, cannot say a parameter's class;
// 7.4 checks an internal function's declared classes itself (a TypeError), so a module function
// that runs a host function's handler takes the host's types there. Later engines read the stub's.
inline void adopt_host_types(zend_function *own, const zend_function *host) noexcept
{
#if PHP_VERSION_ID < 80000
    const zend_internal_function &h = host->internal_function;
    zend_internal_function &o = own->internal_function;
    const uint32_t typed = ZEND_ACC_HAS_TYPE_HINTS | ZEND_ACC_HAS_RETURN_TYPE;
    if (!h.arg_info || !(h.fn_flags & typed) || (o.fn_flags & typed) || o.num_args != h.num_args ||
        (o.fn_flags & ZEND_ACC_VARIADIC) != (h.fn_flags & ZEND_ACC_VARIADIC)) {
        return;
    }
    const uint32_t count = h.num_args + 1 + ((h.fn_flags & ZEND_ACC_VARIADIC) ? 1 : 0);
    auto *info =
        static_cast<zend_internal_arg_info *>(malloc(count * sizeof(zend_internal_arg_info)));
    if (!info) {
        return;
    }
    // The engine frees a typed record's array and releases its class names (interned) with it.
    memcpy(info, o.arg_info - 1, count * sizeof *info);
    for (uint32_t i = 0; i < count; ++i) {
        info[i].type = h.arg_info[static_cast<int>(i) - 1].type;
    }
    o.arg_info = info + 1;
    o.fn_flags |= h.fn_flags & typed;
#else
    (void)own;
    (void)host;
#endif
}

// Builds $_SERVER now if the engine has not yet (it does only for scripts that name it).
inline void build_server_array() noexcept
{
    static char name[] = "_SERVER";  // 7.4 takes the name as char *
    zend_is_auto_global_str(name, sizeof name - 1);
}

// PHP's own SHA-256 (ext/hash, always built): its operations, and a context started on them.
inline const php_hash_ops *sha256_ops() noexcept
{
#if PHP_VERSION_ID >= 80000
    zend_string *name = zend_string_init("sha256", 6, 1);
    const php_hash_ops *ops = php_hash_fetch_ops(name);
    zend_string_release(name);
    return ops;
#else
    return php_hash_fetch_ops("sha256", 6);
#endif
}
inline void hash_init(const php_hash_ops *ops, void *context) noexcept
{
#if PHP_VERSION_ID >= 80100
    ops->hash_init(context, nullptr);
#else
    ops->hash_init(context);
#endif
}

// A CGI variable of the request through the server's own lookup; null where it has none.
inline const char *sapi_variable(const char *name, size_t length) noexcept
{
    if (!sapi_module.getenv) {
        return nullptr;
    }
#if PHP_VERSION_ID >= 80000
    return sapi_module.getenv(name, length);
#else
    return sapi_module.getenv(const_cast<char *>(name), length);
#endif
}

// The setting that disables host functions, as the engine reads it at startup.
inline const char *disabled_functions() noexcept
{
    static char key[] = "disable_functions";  // 7.4 takes the name as char *
    const char *list = zend_ini_string(key, sizeof key - 1, 0);
    return list ? list : "";
}

// Fibers (8.1+) run on C stacks of their own. keep_per_fiber() has `swap` called at every switch
// with the pointer the module keeps in the context that stops and in the one that runs (null in a
// context that never ran). False when the engine has no room left for it; true on engines without
// fibers, where there is nothing to keep.
using fiber_swap_fn = void (*)(void **stopping, void **running) noexcept;
#if PHP_VERSION_ID >= 80100
namespace fiber_detail {
inline int slot = -1;
inline fiber_swap_fn swap = nullptr;
inline void initialized(zend_fiber_context *context)
{
    context->reserved[slot] = nullptr;
}
inline void switched(zend_fiber_context *from, zend_fiber_context *to)
{
    swap(&from->reserved[slot], &to->reserved[slot]);
}
}  // namespace fiber_detail
#endif

inline bool keep_per_fiber(fiber_swap_fn swap) noexcept
{
#if PHP_VERSION_ID >= 80100
    // A fiber's context is not zeroed by every engine path; the main one is.
    fiber_detail::slot = zend_get_resource_handle("warpkit");
    if (fiber_detail::slot < 0) {
        return false;
    }
    fiber_detail::swap = swap;
    zend_observer_fiber_init_register(fiber_detail::initialized);
    zend_observer_fiber_switch_register(fiber_detail::switched);
#else
    (void)swap;
#endif
    return true;
}

// The engine's error callback (what logs and displays a report, and bails out of a fatal one),
// wrapped: `enter` runs before each report and `leave` after it with what `enter` returned, also
// when the report bails out. The arguments of the callback differ per version.
namespace error_detail {
#if PHP_VERSION_ID >= 80100
#define WARPKIT_ERROR_CB_PARAMS \
    int type, zend_string *file, const uint32_t line, zend_string *message
#define WARPKIT_ERROR_CB_ARGS type, file, line, message
#elif PHP_VERSION_ID >= 80000
#define WARPKIT_ERROR_CB_PARAMS \
    int type, const char *file, const uint32_t line, zend_string *message
#define WARPKIT_ERROR_CB_ARGS type, file, line, message
#else
#define WARPKIT_ERROR_CB_PARAMS \
    int type, const char *file, const uint32_t line, const char *format, va_list args
#define WARPKIT_ERROR_CB_ARGS type, file, line, format, args
#endif
using callback = void (*)(WARPKIT_ERROR_CB_PARAMS);
inline callback next = nullptr;
inline void *(*enter)() noexcept = nullptr;
inline void (*leave)(void *) noexcept = nullptr;

inline void wrapped(WARPKIT_ERROR_CB_PARAMS)
{
    void *const token = enter();
    zend_try {
        next(WARPKIT_ERROR_CB_ARGS);
    }
    zend_catch {
        leave(token);
        zend_bailout();
    }
    zend_end_try();
    leave(token);
}
#undef WARPKIT_ERROR_CB_PARAMS
#undef WARPKIT_ERROR_CB_ARGS
}  // namespace error_detail

inline void wrap_error_cb(void *(*enter)() noexcept, void (*leave)(void *) noexcept) noexcept
{
    error_detail::enter = enter;
    error_detail::leave = leave;
    error_detail::next = zend_error_cb;
    zend_error_cb = error_detail::wrapped;
}

// Puts the callback back, unless another extension wrapped it after the module: that one keeps
// calling the module's, which calls on.
inline void unwrap_error_cb() noexcept
{
    if (zend_error_cb == error_detail::wrapped) {
        zend_error_cb = error_detail::next;
    }
}

// The engine's own conversion of an argument for an internal function's int parameter, in the
// caller's mode (strict_types), with the engine's own notices and deprecations; false where the
// engine would refuse it. Before 8.1 the engine converts without knowing the parameter's number.
inline bool parse_int_argument(zval *arg, zend_long *out, uint32_t arg_num) noexcept
{
#if PHP_VERSION_ID >= 80100
    bool is_null = false;
    return zend_parse_arg_long(arg, out, &is_null, false, arg_num);
#elif PHP_VERSION_ID >= 80000
    (void)arg_num;
    bool is_null = false;
    return zend_parse_arg_long(arg, out, &is_null, false);
#else
    (void)arg_num;
    zend_bool is_null = 0;
    return zend_parse_arg_long(arg, out, &is_null, 0, 0);
#endif
}

// The engine's own answer to a wrong argument count of an internal function, where it is an error
// the function cannot answer otherwise: an ArgumentCountError from 8.0 (true). 7.4 only warns
// (false), and the function answers it itself.
inline bool refuse_argument_count(uint32_t min_args, uint32_t max_args) noexcept
{
#if PHP_VERSION_ID >= 80000
    zend_wrong_parameters_count_error(min_args, max_args);
    return true;
#else
    (void)min_args;
    (void)max_args;
    return false;
#endif
}

// Whether this engine is the thread-safe (ZTS) build.
constexpr bool thread_safe() noexcept
{
#ifdef ZTS
    return true;
#else
    return false;
#endif
}

}  // namespace warpkit::compat
