// SPDX-License-Identifier: BSD-3-Clause
// What the request carries, as the server passed it.
#pragma once

#include <cstddef>

namespace warpkit {

// A CGI variable of the request ("HTTP_HOST"), or null: the server's own lookup, or the built-in
// server's $_SERVER, which it has instead.
const char *request_variable(const char *name, size_t length) noexcept;

// The request's Cookie header, or null.
const char *request_cookies() noexcept;

}  // namespace warpkit
