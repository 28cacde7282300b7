// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/request_token.h"

#include <cstring>

namespace warpkit {

namespace {

// The text between separators, one at a time.
class Fields {
public:
    // `at_` is the start of the next field, and null once the last one was handed out. A pointer
    // equal to `end_` is still an empty field to come.
    Fields(const char *text, size_t length) noexcept : at_(text), end_(text + length) {}

    bool next(const char **field, size_t *length) noexcept
    {
        if (!at_) {
            return false;
        }
        const char *stop = static_cast<const char *>(std::memchr(at_, '~', end_ - at_));
        *field = at_;
        *length = (stop ? stop : end_) - at_;
        // Only a field with no separator behind it ends the walk: "a~" gives "a" and then an empty
        // field.
        at_ = stop ? stop + 1 : nullptr;
        return true;
    }
    const char *at() const noexcept { return at_; }

private:
    const char *at_;
    const char *end_;
};

bool digit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// Upper-case digits give -1, so a key id or signature has just one accepted spelling.
int hex_value(char c) noexcept
{
    if (digit(c)) {
        return c - '0';
    }
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Decimal digits (1 to 19) into a non-negative int64; false on anything else or overflow.
bool read_count(const char *text, size_t length, int64_t *out) noexcept
{
    // The largest int64, 9223372036854775807, has 19 digits. Nineteen nines pass this test too,
    // and the overflow checks in the loop refuse them.
    if (length == 0 || length > 19) {
        return false;
    }
    int64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!digit(text[i]) || __builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, text[i] - '0', &value)) {
            return false;
        }
    }
    *out = value;
    return true;
}

// [-]SECONDS[.MICRO] with 1 to 6 decimals; a negative instant counts its fraction back too.
bool read_instant(const char *text, size_t length, TimeValue *out) noexcept
{
    const bool negative = length > 0 && text[0] == '-';
    if (negative) {
        ++text;
        --length;
    }
    const char *dot = static_cast<const char *>(std::memchr(text, '.', length));
    const size_t whole = dot ? static_cast<size_t>(dot - text) : length;
    int64_t sec;
    if (!read_count(text, whole, &sec)) {
        return false;
    }
    int64_t usec = 0;
    if (dot) {
        const size_t decimals = length - whole - 1;
        if (decimals == 0 || decimals > 6) {
            return false;
        }
        // Missing decimals count as zeros, so the result is in microseconds: "5" gives 500000 and
        // "000001" gives 1.
        for (size_t i = 0; i < 6; ++i) {
            const char c = i < decimals ? dot[1 + i] : '0';
            if (!digit(c)) {
                return false;
            }
            usec = usec * 10 + (c - '0');
        }
    }
    // The microseconds stay non-negative, counted up from the second below: "-1.25" is read as 1
    // and 250000 and stored as {-2, 750000}. A whole negative second needs its own case, or it
    // would store a full kUsecPerSec.
    if (!negative) {
        *out = {sec, usec};
    } else if (usec == 0) {
        *out = {-sec, 0};
    } else {
        *out = {-sec - 1, kUsecPerSec - usec};
    }
    return true;
}

// 0, N or N/D, each part at most kSpeedPartMax, D at least 1.
bool read_speed(const char *text, size_t length, Speed *out) noexcept
{
    const char *slash = static_cast<const char *>(std::memchr(text, '/', length));
    const size_t num_length = slash ? static_cast<size_t>(slash - text) : length;
    int64_t num, den = 1;
    // Without a slash the denominator stays 1, so "5" is 5/1. "3/" is refused because read_count()
    // takes no empty text.
    if (!read_count(text, num_length, &num) ||
        (slash && !read_count(slash + 1, length - num_length - 1, &den))) {
        return false;
    }
    if (num > kSpeedPartMax || den < 1 || den > kSpeedPartMax) {
        return false;
    }
    *out = {num, den};
    return true;
}

// Upper case is refused here because host_matches() lowers only the request's side.
bool host_char(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || digit(c) || c == '.' || c == '-' || c == ':' || c == '[' ||
           c == ']' || c == '_';
}

char lower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of a host's name without its port: "[::1]:80" -> 5, "a.test:80" -> 6.
size_t without_port(const char *host, size_t length) noexcept
{
    // A bracketed IPv6 address has colons of its own, so the name ends at the bracket, not at the
    // first colon.
    if (length > 0 && host[0] == '[') {
        const char *close = static_cast<const char *>(std::memchr(host, ']', length));
        return close ? static_cast<size_t>(close - host) + 1 : length;
    }
    const char *colon = static_cast<const char *>(std::memchr(host, ':', length));
    return colon ? static_cast<size_t>(colon - host) : length;
}

}  // namespace

// Takes the fields in their fixed order and stops at the first that does not fit. A refusal can
// leave `out` partly filled, so it is to be used only after TOKEN_OK.
TokenRefusal parse_request_token(const char *text, size_t length, RequestToken *out) noexcept
{
    if (length > kTokenMax) {
        return TOKEN_OVERSIZED;
    }
    for (size_t i = 0; i < length; ++i) {
        // Looked for before the fields are split, so two joined values are reported as repeated,
        // not as malformed.
        if (text[i] == ',' || text[i] == ' ' || text[i] == '\t') {
            return TOKEN_REPEATED;
        }
    }
    *out = RequestToken{};
    Fields fields(text, length);
    const char *f;
    size_t n;
    if (!fields.next(&f, &n) || n != 3 || std::memcmp(f, "wk1", 3) != 0) {
        return TOKEN_MALFORMED;
    }
    if (!fields.next(&f, &n) || n != kKeyIdLength) {
        return TOKEN_MALFORMED;
    }
    for (size_t i = 0; i < n; ++i) {
        if (hex_value(f[i]) < 0) {
            return TOKEN_MALFORMED;
        }
    }
    std::memcpy(out->key_id, f, n);
    TimeValue instant;
    Speed speed;
    // The || operands run left to right, and each next() moves `f` and `n` on for the reader after
    // it. Their order is therefore the token's order: instant, speed, issue time, expiry.
    if (!fields.next(&f, &n) || !read_instant(f, n, &instant) || !fields.next(&f, &n) ||
        !read_speed(f, n, &speed) || !fields.next(&f, &n) || !read_instant(f, n, &out->issued) ||
        !fields.next(&f, &n) || !read_count(f, n, &out->expires)) {
        return TOKEN_MALFORMED;
    }
    if (!fields.next(&f, &n) || n == 0 || n > kTokenHostMax) {
        return TOKEN_MALFORMED;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!host_char(f[i])) {
            return TOKEN_MALFORMED;
        }
    }
    // kTokenHostMax leaves one byte of `host` free, and the reset above made it zero. That byte
    // ends the string for the strlen() in host_matches().
    std::memcpy(out->host, f, n);
    // Counts from "wk1" to the last byte of the host; the separator before the signature is left
    // out.
    out->signed_length = static_cast<size_t>(f + n - text);
    // A non-null at() means that another field follows, even an empty one, so a trailing "~" is
    // refused.
    if (!fields.next(&f, &n) || n != 2 * kMacLength || fields.at()) {
        return TOKEN_MALFORMED;
    }
    for (size_t i = 0; i < kMacLength; ++i) {
        const int high = hex_value(f[2 * i]), low = hex_value(f[2 * i + 1]);
        if (high < 0 || low < 0) {
            return TOKEN_MALFORMED;
        }
        out->mac[i] = static_cast<unsigned char>(high << 4 | low);
    }
    if (out->expires < out->issued.sec) {
        return TOKEN_MALFORMED;
    }
    // A speed of 0 stands still: frozen. A travel is counted from the issue time, so every
    // request of one test shows the same instant at the same real time.
    out->clock.instant = instant;
    // Only the numerator decides, so "0/5" freezes the clock just as "0" does.
    out->clock.speed = speed.num == 0 ? Speed{} : speed;
    out->clock.mode = speed.num == 0 ? MODE_FROZEN : MODE_TRAVELLING;
    out->clock.origin = out->issued;
    return TOKEN_OK;
}

bool same_bytes(const unsigned char *a, const unsigned char *b, size_t length) noexcept
{
    // Differences are gathered over the full length with no early exit; volatile keeps the
    // compiler from shortening the loop.
    volatile unsigned char differ = 0;
    for (size_t i = 0; i < length; ++i) {
        differ = differ | (a[i] ^ b[i]);
    }
    return differ == 0;
}

// A token for "a.test" serves "A.test:8080", since both names are compared without a port, 6 bytes
// each. A token for "a.test:80" is compared with the whole Host, so a bare "a.test" fails on
// length, 6 against 9.
bool host_matches(const char *token_host, const char *host, size_t host_length) noexcept
{
    const size_t token_length = std::strlen(token_host);
    const bool token_has_port = without_port(token_host, token_length) != token_length;
    const size_t compared = token_has_port ? host_length : without_port(host, host_length);
    if (compared != (token_has_port ? token_length : without_port(token_host, token_length))) {
        return false;
    }
    for (size_t i = 0; i < compared; ++i) {
        if (lower(host[i]) != token_host[i]) {
            return false;
        }
    }
    return true;
}

// The signature comes before expiry, lifetime and host because those are the token's own claims,
// which mean nothing until it matches.
TokenRefusal check_request_token(const RequestToken &token, const char *key_id,
                                 const unsigned char *mac, int64_t now_sec, int64_t max_lifetime,
                                 const char *request_host, size_t request_host_length) noexcept
{
    if (std::memcmp(token.key_id, key_id, kKeyIdLength) != 0) {
        return TOKEN_OTHER_KEY;
    }
    if (!same_bytes(token.mac, mac, kMacLength)) {
        return TOKEN_BAD_SIGNATURE;
    }
    // The expiry second itself is too late: a token that expires at 100 serves at 99 and not at
    // 100. Past this test the difference below is positive.
    if (token.expires <= now_sec) {
        return TOKEN_EXPIRED;
    }
    if (token.expires - now_sec > max_lifetime) {
        return TOKEN_TOO_LONG_LIVED;
    }
    if (!request_host || !host_matches(token.host, request_host, request_host_length)) {
        return TOKEN_WRONG_HOST;
    }
    return TOKEN_OK;
}

// `value` and `length` are written only when the result is not 0; the value points into `cookies`
// and is not terminated.
int find_cookie(const char *cookies, const char *name, const char **value, size_t *length) noexcept
{
    if (!cookies) {
        return 0;
    }
    const size_t name_length = std::strlen(name);
    int found = 0;
    for (const char *at = cookies; *at;) {
        while (*at == ' ' || *at == ';' || *at == ',' || *at == '\t') {
            ++at;
        }
        const char *end = at + std::strcspn(at, ";,");
        // The pair must be longer than the name, so the byte tested for '=' lies inside it.
        // "name=" counts, with an empty value; "name" alone does not.
        if (static_cast<size_t>(end - at) > name_length &&
            std::memcmp(at, name, name_length) == 0 && at[name_length] == '=') {
            if (found++ == 0) {
                *value = at + name_length + 1;
                *length = static_cast<size_t>(end - *value);
            }
        }
        // Leaves `at` on a separator or the final NUL, which the skipping loop or the outer
        // condition then handles.
        at = end;
    }
    return found > 2 ? 2 : found;
}

void to_hex(const unsigned char *bytes, size_t length, char *out) noexcept
{
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < length; ++i) {
        // High half first, as parse_request_token() reads it back: 163 becomes "a3".
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 15];
    }
    out[2 * length] = '\0';
}

const char *token_refusal_text(TokenRefusal reason) noexcept
{
    switch (reason) {
        case TOKEN_NO_KEY:
            return "came while no key is in force (warpkit.request_clock_key is unset or its "
                   "file was refused)";
        case TOKEN_OVERSIZED:
            // This number is written out and must follow kTokenMax.
            return "is longer than 512 bytes";
        case TOKEN_REPEATED:
            return "came more than once (a repeated header or cookie)";
        case TOKEN_MALFORMED:
            return "is malformed";
        case TOKEN_OTHER_KEY:
            return "was signed with another key";
        case TOKEN_BAD_SIGNATURE:
            return "has a wrong signature";
        case TOKEN_EXPIRED:
            return "has expired";
        case TOKEN_TOO_LONG_LIVED:
            return "expires further ahead than warpkit.request_clock_max_lifetime allows";
        case TOKEN_WRONG_HOST:
            return "is for another host than the request's";
        default:
            return "is accepted";
    }
}

}  // namespace warpkit
