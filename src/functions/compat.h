// Everything that differs between the engine versions the module builds against (7.4 to 8.4,
// thread-safe or not). No other file tests PHP_VERSION_ID or ZTS.
#pragma once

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

// PHP 8 takes the argument information generated from warpkit.stub.php; 7.4's argument
// information cannot say its types (mixed, unions), so 7.4 keeps the hand-written one.
#if PHP_VERSION_ID >= 80000
#define WARPKIT_STUB_ARGINFO 1
#else
#define WARPKIT_STUB_ARGINFO 0
#endif

// A function-list entry; 8.4 added the frameless-call and doc-comment fields.
#if PHP_VERSION_ID >= 80400
#define WARPKIT_RAW_FENTRY(name, handler, arginfo, flags) \
    ZEND_RAW_FENTRY(name, handler, arginfo, flags, nullptr, nullptr)
#else
#define WARPKIT_RAW_FENTRY(name, handler, arginfo, flags) \
    ZEND_RAW_FENTRY(name, handler, arginfo, flags)
#endif

// The per-thread state block: the host's per-thread storage on thread-safe builds, one static
// block otherwise.
struct zend_warpkit_globals;
void warpkit_globals_ctor(void *block) noexcept;
#ifdef ZTS
extern int warpkit_globals_id;
#define WARPKIT_G(v) ZEND_TSRMG(warpkit_globals_id, zend_warpkit_globals *, v)
#define WARPKIT_STATE_DEFINE() int warpkit_globals_id
#define WARPKIT_STATE_ALLOCATE() \
    ts_allocate_id(&warpkit_globals_id, sizeof(zend_warpkit_globals), warpkit_globals_ctor, nullptr)
#else
extern zend_warpkit_globals warpkit_globals;
#define WARPKIT_G(v) (warpkit_globals.v)
#define WARPKIT_STATE_DEFINE() zend_warpkit_globals warpkit_globals
#define WARPKIT_STATE_ALLOCATE() warpkit_globals_ctor(&warpkit_globals)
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
                                          const zend_internal_arg_info *arg_info,
                                          uint32_t num_args, uint32_t flags) noexcept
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
    zend_function *const slots[] = {ce->constructor, ce->destructor, ce->clone, ce->__call,
                                    ce->__callstatic, ce->__tostring, ce->__get, ce->__set,
                                    ce->__unset, ce->__isset, ce->__debugInfo, ce->serialize_func,
                                    ce->unserialize_func};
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

// Builds $_SERVER now if the engine has not yet (it does only for scripts that name it).
inline void build_server_array() noexcept
{
    static char name[] = "_SERVER";  // 7.4 takes the name as char *
    zend_is_auto_global_str(name, sizeof name - 1);
}

// The setting that disables host functions, as the engine reads it at startup.
inline const char *disabled_functions() noexcept
{
    static char key[] = "disable_functions";  // 7.4 takes the name as char *
    const char *list = zend_ini_string(key, sizeof key - 1, 0);
    return list ? list : "";
}

}  // namespace warpkit::compat
