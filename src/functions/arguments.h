// The argument array a forwarded call is built in, freed on every path.
#pragma once

#include "src/module/globals.h"

namespace warpkit {

class ArgumentArray {
public:
    explicit ArgumentArray(uint32_t size) noexcept
        : values_(static_cast<zval *>(safe_emalloc(size, sizeof(zval), 0)))
    {
    }
    ~ArgumentArray() { efree(values_); }
    ArgumentArray(const ArgumentArray &) = delete;
    ArgumentArray &operator=(const ArgumentArray &) = delete;

    // The script's own arguments, not counted: they stay the caller's.
    bool fetch(uint32_t count) noexcept
    {
        return zend_get_parameters_array_ex(count, values_) == SUCCESS;
    }
    zval *data() noexcept { return values_; }
    zval &operator[](uint32_t i) noexcept { return values_[i]; }

private:
    zval *values_;
};

}  // namespace warpkit
