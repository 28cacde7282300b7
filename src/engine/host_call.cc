// SPDX-License-Identifier: BSD-3-Clause
#include "src/engine/host_call.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace warpkit {

namespace {

// Engine calls wrapped in run_protected() come back as a status, and HostUnwind is thrown only
// once the guard is closed, where C++ unwinding can take over. A bailout also sets
// bailout_pending, which stops HostValue from releasing values on the way out and makes guarded()
// bail out again.
enum class CallStatus { ok, exception, bailout };

// Runs one engine call under a bailout guard of its own. The lambda frame holds nothing with a
// destructor, so the longjmp back to here skips nothing.
template <typename F>
CallStatus run_protected(F &&f) noexcept
{
    // Volatile keeps the flag in memory, not in a register that the longjmp could restore.
    volatile bool bailed = false;
    zend_try {
        f();
    }
    zend_catch {
        bailed = true;
    }
    zend_end_try();
    if (bailed) {
        WARPKIT_G(bailout_pending) = true;
        return CallStatus::bailout;
    }
    // An exception already pending before the call counts too, since nothing compares it with the
    // state at entry.
    return EG(exception) ? CallStatus::exception : CallStatus::ok;
}

void throw_unless_ok(CallStatus status)
{
    if (status != CallStatus::ok) {
        throw HostUnwind{};
    }
}

}  // namespace

void call_method_with_n_params(zval *object, std::string_view name, zval *result, zval *a1,
                               zval *a2)
{
    // A null `a1` gives a count of 0 even when `a2` is set.
    const uint32_t count = a1 ? (a2 ? 2 : 1) : 0;
    throw_unless_ok(run_protected([&] {
        compat::call_method(object, Z_OBJCE_P(object), name.data(), name.size(), result, count, a1,
                            a2);
    }));
    // A failed call leaves its slot undefined; callers expect a value there.
    if (result && Z_ISUNDEF_P(result)) {
        ZVAL_NULL(result);
    }
}

void report(int type, const char *message)
{
    throw_unless_ok(run_protected([&] { php_error_docref(nullptr, type, "%s", message); }));
}

bool call_function_for_effect(const char *name, zval *args, uint32_t count)
{
    // The table is keyed by lower-case names, so `name` must be lower case.
    if (!zend_hash_str_exists(CG(function_table), name, strlen(name))) {
        return false;
    }
    zval function, result;
    ZVAL_STRING(&function, name);
    ZVAL_UNDEF(&result);
    const CallStatus status = run_protected(
        [&] { call_user_function(CG(function_table), nullptr, &function, &result, count, args); });
    // Plain zvals have no destructor, so both are released before the throw below can leave the
    // function.
    zval_ptr_dtor(&function);
    zval_ptr_dtor(&result);
    if (status == CallStatus::bailout) {
        throw HostUnwind{};
    }
    if (status == CallStatus::exception) {
        zend_clear_exception();
        return false;
    }
    return true;
}

bool convert_int_argument(zval *arg, uint32_t arg_num, zend_long *out)
{
    bool converted = false;
    // A refusal that leaves an exception pending throws here; false is returned only without one.
    throw_unless_ok(
        run_protected([&] { converted = compat::parse_int_argument(arg, out, arg_num); }));
    return converted;
}

void warn_docref(const char *format, ...)
{
    char message[512];
    va_list args;
    va_start(args, format);
    ap_php_vsnprintf(message, sizeof message, format, args);
    va_end(args);
    // Text past 511 bytes has been cut; "%s" keeps percent signs in the message from being read as
    // a format.
    php_error_docref(WARPKIT_DOCREF, E_WARNING, "%s", message);
}

void log_error_line(const char *format, ...) noexcept
{
    // Most lines fit here; one that names long paths is written whole from the heap.
    char line[1024];
    va_list args;
    va_list again;
    va_start(args, format);
    // The first formatting uses up `args`, so the second needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    char *whole = nullptr;
    // The length leaves out the terminator: 1023 fits, 1024 takes 1025 bytes of heap. If malloc()
    // fails, the cut line is logged.
    if (length >= static_cast<int>(sizeof line) &&
        (whole = static_cast<char *>(std::malloc(static_cast<size_t>(length) + 1))) != nullptr) {
        std::vsnprintf(whole, static_cast<size_t>(length) + 1, format, again);
    }
    va_end(again);
    if (length >= 0) {
        php_log_err(whole ? whole : line);
    }
    std::free(whole);
}

}  // namespace warpkit
