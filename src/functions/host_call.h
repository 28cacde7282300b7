// Calls into the host: the only code that knows how this engine version makes calls.
//
// Every call runs under the engine's bailout guard. When the callee bails out (exit(), a fatal
// error, a timeout) or leaves an exception, the call throws HostUnwind; the handler boundary
// (guarded) catches it once our holders have released what they own, and re-raises a bailout
// there. So no engine longjmp ever crosses a C++ frame that has live destructors.
#pragma once

#include "src/functions/host_value.h"

namespace warpkit {

struct HostUnwind {};

// The name an original host function is reached by: its saved name while the substitution is
// on, else its own. The setting is read on every call.
inline std::string_view orig_func_name(std::string_view host, std::string_view saved) noexcept
{
    return WARPKIT_G(func_override) ? saved : host;
}
#define ORIG_FUNC_NAME(name) ::warpkit::orig_func_name(name, "warpkit_orig_" name)

// A function by name with up to two arguments; the count is that of the leading non-null ones.
void call_function_with_n_params(std::string_view name, zval *result, zval *a1 = nullptr,
                                 zval *a2 = nullptr);
// The same with an explicit count (arguments past the count are ignored).
void call_function_with_count(std::string_view name, zval *result, int count, zval *a1, zval *a2);
// A method by lower-case name, looked up in ce (the object's own class when ce is null).
void call_method_with_n_params(zval *object, zend_class_entry *ce, std::string_view name,
                               zval *result, zval *a1 = nullptr, zval *a2 = nullptr);
void call_method_with_count(zval *object, zend_class_entry *ce, std::string_view name,
                            zval *result, int count, zval *a1, zval *a2);
// A function by name with an argument array.
void call_function_with_params(std::string_view name, zval *result, uint32_t count, zval *values);
// A function by name with two or three arguments (a3 may be null).
void call_function_with_3_params(std::string_view name, zval *result, zval *a1, zval *a2,
                                 zval *a3);

// Runs f() as a handler body: HostUnwind ends it early, a bailout caught below is re-raised once
// the body's holders are gone. Nothing else escapes.
template <typename Body>
inline void guarded(Body &&body) noexcept
{
    try {
        body();
    } catch (const HostUnwind &) {
    } catch (...) {
    }
    if (WARPKIT_G(bailout_pending)) {
        WARPKIT_G(bailout_pending) = false;
        zend_bailout();
    }
}

// Calls f() with any pending exception set aside, for clean-up that must run even while an
// exception unwinds (restoring the default timezone). Never throws; a bailout is remembered.
void call_with_exception_set_aside(void (*f)(void *), void *arg) noexcept;

// A warning of the module's own, with its documentation reference.
void warn_docref(const char *format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 1, 2);

// A message from inside a handler body. A script's error handler may run, throw or exit there, so
// it is guarded like any other call into the host.
void report(int type, const char *message);

}  // namespace warpkit
