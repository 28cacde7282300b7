// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/request_clock.h"

#include <atomic>
#include <cstdio>

#include "src/engine/hmac.h"
#include "src/engine/host_call.h"
#include "src/engine/request_headers.h"
#include "src/native/request_key.h"

namespace warpkit {

namespace {

// The key, read once at startup and shared by every thread; never shown anywhere.
RequestKey key;
// Stays empty until a key is loaded, then holds the leading hex digits of the key's SHA-256.
char key_id[kKeyIdLength + 1] = "";
const char *key_status = "unset";
// What php.ini said at startup: a pool or a virtual host may switch request clocks off, shorten
// their lifetime, never more.
bool startup_on = true;
// A ceiling: verify() takes the smaller of this and the request's own setting.
zend_long startup_max_lifetime = 3600;
char startup_key_path[PATH_MAX + 1] = "";

// One bit for each TokenRefusal already logged, shared by all threads.
std::atomic<uint32_t> reported{0};

// Once per process and reason: why a token was not honoured, never the token itself.
void refused(TokenRefusal reason) noexcept
{
    const uint32_t bit = 1u << reason;
    // fetch_or() returns the bits as they were, so when several threads meet the same reason at
    // once, one of them finds the bit clear and logs.
    if (reported.fetch_or(bit, std::memory_order_relaxed) & bit) {
        return;
    }
    log_error_line("warpkit: a request's clock token %s; it runs on %s.",
                   token_refusal_text(reason),
                   following_shared_file() ? "the shared clock" : "the real clock");
}

void check_key_setting() noexcept
{
    static std::atomic<bool> warned{false};
    const char *path = WARPKIT_G(request_clock_key) ? WARPKIT_G(request_clock_key) : "";
    // The flag is exchanged only after the paths differ, so requests with a matching path don't
    // use up the single warning.
    if (std::strncmp(startup_key_path, path, sizeof startup_key_path) != 0 &&
        !warned.exchange(true)) {
        log_error_line(
            "warpkit: warpkit.request_clock_key is read once, at startup: the value a pool "
            "or a virtual host sets is ignored (warpkit.request_clock=0 switches request "
            "clocks off there).");
    }
}

// The token the request carries: the header, else the cookie; false with none.
bool carried_token(const char **value, size_t *length, TokenRefusal *refusal) noexcept
{
    *refusal = TOKEN_OK;
    // A header settles it: the cookie is not looked at, even if the header's token is refused
    // later.
    if (const char *header = request_variable(ZEND_STRL("HTTP_WARPKIT_CLOCK"))) {
        *value = header;
        *length = std::strlen(header);
        return true;
    }
    const int found = find_cookie(request_cookies(), "warpkit_clock", value, length);
    if (found > 1) {
        *refusal = TOKEN_REPEATED;
    }
    // A repeated cookie still counts as carried, so the caller logs TOKEN_REPEATED instead of
    // treating the request as one without a token.
    return found > 0;
}

TokenRefusal verify(const char *value, size_t length, RequestToken *token) noexcept
{
    // Length 0 is how this file marks that no key is loaded.
    if (key.length == 0) {
        return TOKEN_NO_KEY;
    }
    // Parsing comes before the MAC because it fills in signed_length, the part of the value the
    // MAC covers.
    const TokenRefusal read = parse_request_token(value, length, token);
    if (read != TOKEN_OK) {
        return read;
    }
    unsigned char mac[kMacLength];
    if (!hmac_sha256(key.bytes, key.length, value, token->signed_length, mac)) {
        return TOKEN_NO_KEY;
    }
    zend_long max = WARPKIT_G(request_clock_max_lifetime);
    // With 3600 at startup, a pool's 7200 still gives 3600, while its 600 gives 600.
    max = max < startup_max_lifetime ? max : startup_max_lifetime;
    const char *host = request_variable(ZEND_STRL("HTTP_HOST"));
    // The token's times are checked against the real clock, so mocked time has no say in whether
    // it is in force.
    const TokenRefusal checked = check_request_token(*token, key_id, mac, read_real_clock().sec,
                                                     max, host, host ? std::strlen(host) : 0);
    explicit_bzero(mac, sizeof mac);
    return checked;
}

}  // namespace

void request_clock_startup() noexcept
{
    startup_on = WARPKIT_G(request_clock);
    startup_max_lifetime = WARPKIT_G(request_clock_max_lifetime);
    const char *path = WARPKIT_G(request_clock_key) ? WARPKIT_G(request_clock_key) : "";
    std::snprintf(startup_key_path, sizeof startup_key_path, "%s", path);
    // A key that is already loaded is kept, not read again.
    if (!*path || key.length) {
        return;
    }
    char message[3 * PATH_MAX + 512];
    if (!read_request_key(path, &key, message, sizeof message)) {
        key_status = "refused (see the error log)";
        log_error_line("warpkit: %s; request clock tokens are not honoured.", message);
        return;
    }
    unsigned char digest[kSha256Length];
    if (!sha256(key.bytes, key.length, digest)) {
        // Without a digest there is no key id to check tokens against, so the key is wiped and its
        // length zeroed; verify() then answers TOKEN_NO_KEY.
        explicit_bzero(key.bytes, key.length);
        key.length = 0;
        key_status = "refused (this PHP has no SHA-256)";
        log_error_line("warpkit: this PHP's ext/hash has no SHA-256; request clock tokens are not "
                       "honoured.");
        return;
    }
    // Each byte makes two hex digits, so half of kKeyIdLength bytes fills the id.
    to_hex(digest, kKeyIdLength / 2, key_id);
    key_status = "in force";
}

void request_clock_shutdown() noexcept
{
    // Clears the whole buffer whatever the key's length, with a call the compiler may not drop as
    // a dead store.
    explicit_bzero(key.bytes, sizeof key.bytes);
    key.length = 0;
}

void request_clock_info() noexcept
{
    if (!*startup_key_path) {
        return;
    }
    php_info_print_table_start();
    php_info_print_table_row(2, "Request clock key", key_status);
    if (key.length) {
        php_info_print_table_row(2, "Request clock key id", key_id);
    }
    php_info_print_table_end();
}

void request_clock_request_start() noexcept
{
    // Both must be on: a pool can switch request clocks off, but cannot switch them on when
    // startup had them off.
    if (!startup_on || !WARPKIT_G(request_clock)) {
        return;
    }
    check_key_setting();
    const char *value;
    size_t length;
    TokenRefusal refusal;
    if (!carried_token(&value, &length, &refusal)) {
        return;
    }
    RequestToken token;
    // A refusal found while looking for the token skips verify() and goes straight to the log.
    if (refusal == TOKEN_OK) {
        refusal = verify(value, length, &token);
    }
    if (refusal != TOKEN_OK) {
        refused(refusal);
        return;
    }
    std::memcpy(WARPKIT_G(request_token), value, length);
    WARPKIT_G(request_token)[length] = '\0';
    WARPKIT_G(request_clock_state) = token.clock;
    // Counts this thread as mocked; at a count of 0 clock_is_mocked() answers false without
    // looking at the request's state.
    clock_attention.fetch_add(1, std::memory_order_relaxed);
}

void request_clock_request_end() noexcept
{
    // Only a request that added to clock_attention may subtract from it. Resetting the state below
    // makes a second call return here, so the count is taken back once.
    if (!has_request_clock()) {
        return;
    }
    WARPKIT_G(request_clock_state) = ClockState{};
    WARPKIT_G(request_token)[0] = '\0';
    clock_attention.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace warpkit
