// SPDX-License-Identifier: BSD-3-Clause
// A move-only owner of one engine value: whatever it holds is released exactly once.
#pragma once

#include "src/engine/globals.h"

namespace warpkit {

class HostValue {
public:
    HostValue() noexcept { ZVAL_UNDEF(&v_); }
    ~HostValue() { reset(); }

    HostValue(const HostValue &) = delete;
    HostValue &operator=(const HostValue &) = delete;
    HostValue(HostValue &&other) noexcept
    {
        ZVAL_COPY_VALUE(&v_, &other.v_);
        ZVAL_UNDEF(&other.v_);
    }
    HostValue &operator=(HostValue &&other) noexcept
    {
        if (this != &other) {
            reset();
            ZVAL_COPY_VALUE(&v_, &other.v_);
            ZVAL_UNDEF(&other.v_);
        }
        return *this;
    }

    static HostValue of_string(std::string_view s) noexcept
    {
        HostValue v;
        ZVAL_STRINGL(&v.v_, s.data(), s.size());
        return v;
    }

    zval *get() noexcept { return &v_; }
    const zval *get() const noexcept { return &v_; }
    // An empty slot for a call to write its result into.
    zval *slot() noexcept
    {
        reset();
        return &v_;
    }
    zval *deref() noexcept { return Z_ISREF(v_) ? Z_REFVAL(v_) : &v_; }


    void reset() noexcept
    {
        // While a bailout unwinds our frames the engine is mid-teardown: releasing could run
        // script destructors there. The request allocator reclaims the value at request end.
        if (!Z_ISUNDEF(v_) && !WARPKIT_G(bailout_pending)) {
            zval_ptr_dtor(&v_);
        }
        ZVAL_UNDEF(&v_);
    }

private:
    zval v_;
};

}  // namespace warpkit
