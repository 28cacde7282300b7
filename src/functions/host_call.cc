/*
 * Calls by name and report go through run_protected, which turns a bailout or a pending exception
 * into a CallStatus. The throwing helpers turn a bad status into HostUnwind, which guarded catches
 * at the handler boundary. A bailout also sets bailout_pending, the shared flag guarded clears
 * before raising it again. Calls with up to two arguments use zend_call_method, and argument
 * arrays use call_user_function_ex.
 */
#include "src/functions/host_call.h"

#include <cstdarg>

namespace warpkit {

namespace {

enum class CallStatus { ok, exception, bailout };

// Runs one engine call under a bailout guard of its own. The lambda frame holds nothing with a
// destructor, so the longjmp back to here skips nothing.
template <typename F>
CallStatus run_protected(F &&f) noexcept
{
    volatile bool bailed = false;
    zend_try {
        f();
    } zend_catch {
        bailed = true;
    } zend_end_try();
    // The bailout is tested first, so it wins over an exception left by the same call.
    if (bailed) {
        WARPKIT_G(bailout_pending) = true;
        return CallStatus::bailout;
    }
    return EG(exception) ? CallStatus::exception : CallStatus::ok;
}

void throw_unless_ok(CallStatus status)
{
    if (status != CallStatus::ok) {
        throw HostUnwind{};
    }
}

int leading_count(zval *a1, zval *a2) noexcept
{
    // Counting stops at the first null: a1 alone gives 1, and a null a1 gives 0 even when a2 is
    // set.
    return a1 ? (a2 ? 2 : 1) : 0;
}

// A failed call leaves its slot undefined; callers and the engine expect a value there.
void settle(zval *result) noexcept
{
    if (result && Z_ISUNDEF_P(result)) {
        ZVAL_NULL(result);
    }
}

}  // namespace

void call_function_with_count(std::string_view name, zval *result, int count, zval *a1, zval *a2)
{
    throw_unless_ok(run_protected([&] {
        zend_call_method(nullptr, nullptr, nullptr, name.data(), name.size(), result, count, a1, a2);
    }));
    settle(result);
}

void call_function_with_n_params(std::string_view name, zval *result, zval *a1, zval *a2)
{
    call_function_with_count(name, result, leading_count(a1, a2), a1, a2);
}

void call_method_with_count(zval *object, zend_class_entry *ce, std::string_view name,
                            zval *result, int count, zval *a1, zval *a2)
{
    if (!ce && object) {
        ce = Z_OBJCE_P(object);
    }
    throw_unless_ok(run_protected([&] {
        zend_call_method(object, ce, nullptr, name.data(), name.size(), result, count, a1, a2);
    }));
    settle(result);
}

void call_method_with_n_params(zval *object, zend_class_entry *ce, std::string_view name,
                               zval *result, zval *a1, zval *a2)
{
    call_method_with_count(object, ce, name, result, leading_count(a1, a2), a1, a2);
}

void call_function_with_params(std::string_view name, zval *result, uint32_t count, zval *values)
{
    HostValue fname = HostValue::of_string(name);
    HostValue discarded;
    zval *slot = result ? result : discarded.get();
    // The name and the fallback slot are built outside the lambda, so a bailout's longjmp cannot
    // skip their destructors.
    const CallStatus status = run_protected([&] {
        call_user_function_ex(EG(function_table), nullptr, fname.get(), slot, count, values, 1,
                              nullptr);
    });
    // Settling comes before the throw, so the caller's slot holds a value even when the call
    // failed.
    settle(slot);
    throw_unless_ok(status);
}

void call_function_with_3_params(std::string_view name, zval *result, zval *a1, zval *a2,
                                 zval *a3)
{
    if (!a3) {
        call_function_with_n_params(name, result, a1, a2);
        return;
    }
    // The bitwise copies in values only borrow from args, which outlives the call; nothing may
    // release values separately.
    HostValue args[3] = {HostValue::copy_of(a1), HostValue::copy_of(a2), HostValue::copy_of(a3)};
    zval values[3];
    for (int i = 0; i < 3; ++i) {
        ZVAL_COPY_VALUE(&values[i], args[i].get());
    }
    call_function_with_params(name, result, 3, values);
}

void call_with_exception_set_aside(void (*f)(void *), void *arg) noexcept
{
    // The engine will not run a call while an exception is pending, so the slot is cleared first.
    zend_object *pending = EG(exception);
    EG(exception) = nullptr;
    // The status is dropped on purpose: a bailout stays recorded in bailout_pending for the
    // enclosing guarded to raise.
    run_protected([&] { f(arg); });
    // With nothing set aside, an exception thrown by f stays pending.
    if (pending) {
        if (EG(exception)) {
            // Keep the script's exception; the clean-up's own is the lesser news.
            OBJ_RELEASE(EG(exception));
        }
        EG(exception) = pending;
    }
}

void report(int type, const char *message)
{
    throw_unless_ok(run_protected([&] { php_error_docref(nullptr, type, "%s", message); }));
}

void warn_docref(const char *format, ...)
{
    // A message longer than 511 characters is cut to fit.
    char message[512];
    va_list args;
    va_start(args, format);
    ap_php_vsnprintf(message, sizeof message, format, args);
    va_end(args);
    php_error_docref(WARPKIT_DOCREF, E_WARNING, "%s", message);
}

}  // namespace warpkit
