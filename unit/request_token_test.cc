// SPDX-License-Identifier: BSD-3-Clause
// Request clock tokens as text: what a token says, what is refused before any signature is looked
// at, the checks after it, the Host rule and the cookie's lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "src/native/request_token.h"

using namespace warpkit;

namespace {

// The parser wants these sixteen hex digits in lower case: the same digits in capitals are refused
// further down.
const std::string kKid = "0123456789abcdef";
// No key produced this. Parsing looks at the form alone, so 64 hex digits pass, and the signature
// itself is compared later in check_request_token.
const std::string kSig(64, 'a');

// Joins the eight fields with tildes in the order the parser reads them. The defaults give a token
// issued at 100 that expires at 700, so a test spells out just the fields it is about. Nothing is
// validated here, which lets the refusal cases build bad tokens the same way.
std::string token(const std::string &at, const std::string &speed,
                  const std::string &issued = "100", const std::string &expires = "700",
                  const std::string &host = "app.test")
{
    return "wk1~" + kKid + "~" + at + "~" + speed + "~" + issued + "~" + expires + "~" + host +
           "~" + kSig;
}

// Passes the length explicitly, so a NUL inside the text still reaches the parser.
TokenRefusal parse(const std::string &text, RequestToken *out = nullptr)
{
    // Gives the parser somewhere to write when a caller wants only the verdict.
    RequestToken scratch;
    return parse_request_token(text.data(), text.size(), out ? out : &scratch);
}

TEST(RequestToken, ReadsFrozenAndTravellingStates)
{
    RequestToken t;
    // Speed 0 is what makes the state frozen. The fraction is read as decimal places, so ".5" is
    // 500000 microseconds, not 5.
    ASSERT_EQ(parse(token("1330837567.5", "0"), &t), TOKEN_OK);
    EXPECT_EQ(t.clock.mode, MODE_FROZEN);
    EXPECT_EQ(t.clock.instant, (TimeValue{1330837567, 500000}));
    EXPECT_EQ(std::string(t.host), "app.test");
    EXPECT_EQ(t.expires, 700);
    // The signed part is everything before the last tilde: the whole length less that tilde and
    // the 64 signature digits.
    EXPECT_EQ(t.signed_length, token("1330837567.5", "0").size() - 65);
    EXPECT_EQ(t.mac[0], 0xaa);

    ASSERT_EQ(parse(token("-1.25", "3/2", "100.000001"), &t), TOKEN_OK);
    EXPECT_EQ(t.clock.mode, MODE_TRAVELLING);
    // Seconds round down so that the microseconds stay non-negative: -1.25 is -2 s plus 750000 us.
    EXPECT_EQ(t.clock.instant, (TimeValue{-2, 750000}));
    // The issue time becomes the origin that travel is counted from.
    EXPECT_EQ(t.clock.origin, (TimeValue{100, 1}));
    EXPECT_EQ(t.clock.speed.num, 3);
    EXPECT_EQ(t.clock.speed.den, 2);
    // Counted from the issue time: 10 s later at 3/2, 15 s on.
    EXPECT_EQ(clock_instant(t.clock, {110, 1}), (TimeValue{13, 750000}));

    // Both numbers are the largest accepted; one more in either is malformed in the table below.
    ASSERT_EQ(parse(token("9223372036854775807", "1000000000")), TOKEN_OK);
}

TEST(RequestToken, RefusesWhatIsNotAToken)
{
    // Each malformed case spoils one thing in a token that otherwise parses. The cut at 20 keeps
    // all that follows "wk1~" and the 16 key digits, so only the key's case changes. A 256-byte
    // host makes a token of 354 bytes, so it is the host's length that is refused. A comma or
    // space after a token reads as a repeated header, even with nothing whole behind it, and 513
    // bytes are refused for size whatever they hold.
    struct Case {
        std::string text;
        TokenRefusal expected;
    } cases[] = {
        {"", TOKEN_MALFORMED},
        {"wk2" + token("1", "0").substr(3), TOKEN_MALFORMED},
        {token("1", "0").substr(0, 40), TOKEN_MALFORMED},
        {token("1", "0") + "~", TOKEN_MALFORMED},
        {token("1", "0") + "a", TOKEN_MALFORMED},
        {token("1", "0").substr(0, token("1", "0").size() - 1), TOKEN_MALFORMED},
        {"wk1~0123456789ABCDEF" + token("1", "0").substr(20), TOKEN_MALFORMED},
        {token("", "0"), TOKEN_MALFORMED},
        {token("1.", "0"), TOKEN_MALFORMED},
        {token("1.1234567", "0"), TOKEN_MALFORMED},
        {token("+1", "0"), TOKEN_MALFORMED},
        {token("9223372036854775808", "0"), TOKEN_MALFORMED},
        {token("1", ""), TOKEN_MALFORMED},
        {token("1", "1/0"), TOKEN_MALFORMED},
        {token("1", "1000000001"), TOKEN_MALFORMED},
        {token("1", "0.5"), TOKEN_MALFORMED},
        {token("1", "-1"), TOKEN_MALFORMED},
        {token("1", "0", "100", "99"), TOKEN_MALFORMED},
        {token("1", "0", "100", "1.5"), TOKEN_MALFORMED},
        {token("1", "0", "100", "700", ""), TOKEN_MALFORMED},
        {token("1", "0", "100", "700", "App.test"), TOKEN_MALFORMED},
        {token("1", "0", "100", "700", "a;b"), TOKEN_MALFORMED},
        {token("1", "0", "100", "700", std::string(256, 'a')), TOKEN_MALFORMED},
        {token("1", "0") + ", " + token("1", "0"), TOKEN_REPEATED},
        {token("1", "0") + "," + token("1", "0").substr(0, 10), TOKEN_REPEATED},
        {token("1", "0") + " ", TOKEN_REPEATED},
        {std::string(513, 'a'), TOKEN_OVERSIZED},
        {std::string(1 << 20, 'a'), TOKEN_OVERSIZED},
    };
    for (const Case &c : cases) {
        // The message is cut to 200 characters because one case is a megabyte long.
        EXPECT_EQ(parse(c.text), c.expected) << c.text.substr(0, 200);
    }
    // An embedded NUL ends nothing: the length given is the token's.
    std::string nul = token("1", "0");
    // Index 30 is the middle digit of the expiry "700", so the NUL falls inside a field.
    nul[30] = '\0';
    EXPECT_EQ(parse(nul), TOKEN_MALFORMED);
}

TEST(RequestToken, ChecksKeySignatureExpiryLifetimeAndHostInThatOrder)
{
    RequestToken t;
    ASSERT_EQ(parse(token("1", "0", "100", "700"), &t), TOKEN_OK);
    unsigned char mac[kMacLength];
    // The bytes kSig decodes to, standing for the signature the server computed itself.
    std::memset(mac, 0xaa, sizeof mac);
    const char *host = "app.test:8080";
    const size_t n = std::strlen(host);
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 200, 3600, host, n), TOKEN_OK);
    EXPECT_EQ(check_request_token(t, "fedcba9876543210", mac, 200, 3600, host, n), TOKEN_OTHER_KEY);
    unsigned char wrong[kMacLength];
    std::memcpy(wrong, mac, sizeof wrong);
    // One bit in the last byte, so a comparison that stops early would be noticed.
    wrong[kMacLength - 1] ^= 1;
    EXPECT_EQ(check_request_token(t, kKid.c_str(), wrong, 200, 3600, host, n), TOKEN_BAD_SIGNATURE);
    // A wrong signature is refused as such even when nothing else holds.
    EXPECT_EQ(check_request_token(t, kKid.c_str(), wrong, 900, 1, "x", 1), TOKEN_BAD_SIGNATURE);
    // The expiry second itself is already too late; 699 is the last good one.
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 700, 3600, host, n), TOKEN_EXPIRED);
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 699, 3600, host, n), TOKEN_OK);
    // Lifetime is what remains, not what was issued: at 200 a token expiring at 700 has 500 s
    // left, so a limit of 499 refuses it and 500 accepts it, though it was issued for 600.
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 200, 499, host, n), TOKEN_TOO_LONG_LIVED);
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 200, 500, host, n), TOKEN_OK);
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 200, 3600, "other.test", 10),
              TOKEN_WRONG_HOST);
    // A request without a Host matches no token.
    EXPECT_EQ(check_request_token(t, kKid.c_str(), mac, 200, 3600, nullptr, 0), TOKEN_WRONG_HOST);
}

TEST(RequestToken, HostRule)
{
    // A token host without a port accepts any port, while one with a port needs that same port.
    // Case in the request's host is ignored. The colons inside an IPv6 address's brackets do not
    // start a port.
    struct Case {
        const char *token_host;
        const char *host;
        bool matches;
    } cases[] = {
        {"app.test", "app.test", true},
        {"app.test", "APP.Test", true},
        {"app.test", "app.test:8080", true},
        {"app.test:8080", "app.test:8080", true},
        {"app.test:8080", "app.test:8081", false},
        {"app.test:8080", "app.test", false},
        {"app.test", "app.test.evil", false},
        {"app.test", "app.tes", false},
        {"app.test", "", false},
        {"[::1]", "[::1]:80", true},
        {"[::1]:80", "[::1]:80", true},
        {"[::1]", "[::2]", false},
        {"127.0.0.1", "127.0.0.1:8765", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(host_matches(c.token_host, c.host, std::strlen(c.host)), c.matches)
            << c.token_host << " for " << c.host;
    }
}

TEST(RequestToken, FindsTheCookieOnceOnly)
{
    const char *value = nullptr;
    size_t length = 0;
    // The result is how many times the name occurs, and a missing header counts as none.
    EXPECT_EQ(find_cookie(nullptr, "warpkit_clock", &value, &length), 0);
    EXPECT_EQ(find_cookie("a=1; b=2", "warpkit_clock", &value, &length), 0);
    // The name must match whole: neither a longer prefix nor a longer ending counts.
    EXPECT_EQ(find_cookie("xwarpkit_clock=1; warpkit_clocks=2", "warpkit_clock", &value, &length),
              0);
    ASSERT_EQ(find_cookie("a=1; warpkit_clock=wk1~x; b=2", "warpkit_clock", &value, &length), 1);
    EXPECT_EQ(std::string(value, length), "wk1~x");
    ASSERT_EQ(find_cookie("warpkit_clock=v", "warpkit_clock", &value, &length), 1);
    EXPECT_EQ(std::string(value, length), "v");
    // Two occurrences are reported as 2 rather than one being picked, and the space after the
    // semicolon is optional.
    EXPECT_EQ(find_cookie("warpkit_clock=a;warpkit_clock=b", "warpkit_clock", &value, &length), 2);
    // Two Cookie headers a server joined with a comma.
    EXPECT_EQ(
        find_cookie("warpkit_clock=a, warpkit_clock=a; c=3", "warpkit_clock", &value, &length), 2);
    // An empty one is there, and malformed.
    ASSERT_EQ(find_cookie("warpkit_clock=", "warpkit_clock", &value, &length), 1);
    EXPECT_EQ(length, 0u);
}

TEST(RequestToken, SameBytes)
{
    unsigned char a[kMacLength] = {}, b[kMacLength] = {};
    EXPECT_TRUE(same_bytes(a, b, kMacLength));
    for (size_t i = 0; i < kMacLength; ++i) {
        // Differs in the top bit of a single byte; clearing it again afterwards keeps each round
        // to one difference.
        b[i] = 0x80;
        EXPECT_FALSE(same_bytes(a, b, kMacLength)) << i;
        b[i] = 0;
    }
}

}  // namespace
