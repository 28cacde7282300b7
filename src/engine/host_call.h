// SPDX-License-Identifier: BSD-3-Clause
// Calls into the host: the only code that knows how this engine version makes calls.
//
// Every call runs under the engine's bailout guard. When the callee bails out (exit(), a fatal
// error, a timeout) or leaves an exception, the call throws HostUnwind; the handler boundary
// (guarded) catches it once our holders have released what they own, and re-raises a bailout
// there. So no engine longjmp ever crosses a C++ frame that has live destructors.
#pragma once

#include "src/engine/host_value.h"

namespace warpkit {

struct HostUnwind {};

// A method by lower-case name on an object, looked up in its own class, with up to two arguments;
// the count is that of the leading non-null ones.
void call_method_with_n_params(zval *object, std::string_view name, zval *result,
                               zval *a1 = nullptr, zval *a2 = nullptr);

// Runs body() as a handler body: HostUnwind ends it early, a bailout caught below is re-raised
// once the body's holders are gone. Nothing else escapes.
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

// Calls the global function `name` with `count` arguments and drops its result, and any exception
// it threw; false when there is no such function or it threw. A bailout ends the handler
// (HostUnwind).
bool call_function_for_effect(const char *name, zval *args, uint32_t count);

// A warning of the module's own, with its documentation reference.
void warn_docref(const char *format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 1, 2);

// A line in the error log (a server's log; the CLI's standard error), never on the page.
void log_error_line(const char *format, ...) noexcept ZEND_ATTRIBUTE_FORMAT(printf, 1, 2);

// A message from inside a handler body. A script's error handler may run, throw or exit there, so
// it is guarded like any other call into the host.
void report(int type, const char *message);

// The engine's conversion of argument `arg_num` for an int parameter in the caller's mode, with its
// own notices; false where the engine refuses it. Ends the handler (HostUnwind) when an error
// handler run by a notice throws or bails out.
bool convert_int_argument(zval *arg, uint32_t arg_num, zend_long *out);

}  // namespace warpkit
