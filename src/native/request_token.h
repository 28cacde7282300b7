// SPDX-License-Identifier: BSD-3-Clause
// A request clock token (docs/request-clock.md): the clock one request runs on, signed by whoever
// holds the key. Its reading and its checks; the signature itself is computed above this layer.
// Plain C++: no engine headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "src/native/clock_state.h"

namespace warpkit {

// wk1~KID~INSTANT~SPEED~ISSUED~EXPIRES~HOST~SIG: KID 16 hex digits, INSTANT and ISSUED seconds
// with up to 6 decimals, SPEED 0 (frozen), N or N/D, EXPIRES whole seconds, SIG the 64 hex digits
// of HMAC-SHA256 over everything before its "~".
constexpr size_t kTokenMax = 512;
constexpr size_t kKeyIdLength = 16;
constexpr size_t kMacLength = 32;
constexpr size_t kTokenHostMax = 255;
constexpr int64_t kSpeedPartMax = 1000000000;

// Why a token is not honoured; each is reported once per process.
enum TokenRefusal : uint32_t {
    TOKEN_OK = 0,
    TOKEN_NO_KEY,  // the key setting is unset or its file was refused
    TOKEN_OVERSIZED,
    TOKEN_REPEATED,  // more than one value (a header repeated, a cookie twice)
    TOKEN_MALFORMED,
    TOKEN_OTHER_KEY,
    TOKEN_BAD_SIGNATURE,
    TOKEN_EXPIRED,
    TOKEN_TOO_LONG_LIVED,  // expires further ahead than the maximum lifetime
    TOKEN_WRONG_HOST,
    TOKEN_REFUSAL_COUNT,
};

// What a token says; `signed_length` bytes of its text are what the signature covers.
struct RequestToken {
    char key_id[kKeyIdLength + 1] = "";
    ClockState clock;  // frozen at its instant, or travelling from it since `issued`
    TimeValue issued = {0, 0};
    int64_t expires = 0;
    char host[kTokenHostMax + 1] = "";
    size_t signed_length = 0;
    unsigned char mac[kMacLength] = {};
};

// Reads a token (no signature checked yet): TOKEN_OK, TOKEN_OVERSIZED, TOKEN_REPEATED (a ',' or
// blank: values a server joined) or TOKEN_MALFORMED.
TokenRefusal parse_request_token(const char *text, size_t length, RequestToken *out) noexcept;

// The checks of a read token, in order: the key, the signature `mac` computed over its signed
// part (compared in constant time), its expiry at `now_sec`, its lifetime, its host against the
// request's Host.
TokenRefusal check_request_token(const RequestToken &token, const char *key_id,
                                 const unsigned char *mac, int64_t now_sec, int64_t max_lifetime,
                                 const char *request_host, size_t request_host_length) noexcept;

// Equal bytes, in a time that does not depend on where they differ.
bool same_bytes(const unsigned char *a, const unsigned char *b, size_t length) noexcept;

// Whether a token for `token_host` serves a request whose Host header is `host`: the same name
// whatever its case, and the same port where the token names one.
bool host_matches(const char *token_host, const char *host, size_t host_length) noexcept;

// How often the cookie `name` is in a Cookie header (0, 1, or 2 for more), and the first value.
int find_cookie(const char *cookies, const char *name, const char **value, size_t *length) noexcept;

// Lower-case hex of `length` bytes into `out` (2 * length + 1 bytes).
void to_hex(const unsigned char *bytes, size_t length, char *out) noexcept;

// Why, in words that complete "the token ...".
const char *token_refusal_text(TokenRefusal reason) noexcept;

}  // namespace warpkit
