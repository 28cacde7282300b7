// Makes a timezone the default one for as long as the holder lives.
#pragma once

#include "src/functions/host_call.h"

namespace warpkit {

class DefaultTimezoneSwap {
public:
    explicit DefaultTimezoneSwap(zval *name);
    ~DefaultTimezoneSwap() { put_back(); }
    DefaultTimezoneSwap(const DefaultTimezoneSwap &) = delete;
    DefaultTimezoneSwap &operator=(const DefaultTimezoneSwap &) = delete;

    // Restores the saved default now; ends the handler when that bailed out.
    void restore();

private:
    // Runs with any pending exception set aside, so an exception never leaves the default changed.
    void put_back() noexcept;

    HostValue saved_;
};

}  // namespace warpkit
