/*
 * Saves the default timezone, sets another, and puts the saved one back through restore() or,
 * failing that, the destructor.
 */
#include "src/dateobj/default_timezone.h"

namespace warpkit {

DefaultTimezoneSwap::DefaultTimezoneSwap(zval *name)
{
    call_function_with_n_params("date_default_timezone_get", saved_.slot());
    try {
        call_function_with_n_params("date_default_timezone_set", nullptr, name);
    } catch (...) {
        put_back();  // a throwing constructor gets no destructor call
        throw;
    }
}

void DefaultTimezoneSwap::put_back() noexcept
{
    // Makes a second call harmless: after restore() the saved name is gone, and the destructor
    // does nothing.
    if (saved_.empty()) {
        return;
    }
    call_with_exception_set_aside(
        [](void *saved) {
            zend_call_method(nullptr, nullptr, nullptr, ZEND_STRL("date_default_timezone_set"),
                             nullptr, 1, static_cast<zval *>(saved), nullptr);
        },
        saved_.get());
    saved_.reset();
}

void DefaultTimezoneSwap::restore()
{
    put_back();
    // put_back() is noexcept and cannot unwind itself, so a pending bailout is turned into
    // HostUnwind here, after the attempt to restore.
    if (WARPKIT_G(bailout_pending)) {
        throw HostUnwind{};
    }
}

}  // namespace warpkit
