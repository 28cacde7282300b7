// SPDX-License-Identifier: BSD-3-Clause
// HMAC-SHA256 (RFC 2104) over PHP's own SHA-256 from ext/hash: no library of the module's own.
#pragma once

#include <cstddef>

namespace warpkit {

constexpr size_t kSha256Length = 32;

// Whether the engine's SHA-256 is there (looked up once, at startup).
bool hmac_ready() noexcept;

// SHA-256 of `data`; HMAC-SHA256 of `message` with `key`. False where the engine has no SHA-256.
bool sha256(const unsigned char *data, size_t length, unsigned char *out) noexcept;
bool hmac_sha256(const unsigned char *key, size_t key_length, const char *message, size_t length,
                 unsigned char *out) noexcept;

}  // namespace warpkit
