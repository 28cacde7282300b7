// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_state.h"

#include <cmath>
#include <cstring>

#include "src/native/travel.h"

namespace warpkit {

namespace {

constexpr unsigned char kMagic[8] = {'W', 'K', 'C', 'L', 'O', 'C', 'K', 0};
// The checksum covers bytes 0 to 87 and fills the last 8 of the 96, so a change to a field offset
// must keep every field below 88.
constexpr size_t kChecksumAt = 88;

// Shifts rather than a memory copy fix the byte order whatever the host's: the size 96 in 4 bytes
// is written as 96, 0, 0, 0. Bits above the given width are dropped.
void put(unsigned char *at, uint64_t value, int bytes) noexcept
{
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

uint64_t get(const unsigned char *at, int bytes) noexcept
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<uint64_t>(at[i]) << (8 * i);
    }
    return value;
}

int64_t get_signed(const unsigned char *at) noexcept
{
    return static_cast<int64_t>(get(at, 8));
}

// 64-bit FNV-1a; the unsigned multiplication is meant to wrap.
uint64_t fnv1a(const unsigned char *data, size_t size) noexcept
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 0x100000001b3ULL;
    }
    return hash;
}

bool valid_usec(int64_t usec) noexcept
{
    return usec >= 0 && usec < kUsecPerSec;
}

}  // namespace

void encode_shared_record(const SharedState &state, unsigned char out[kSharedRecordSize]) noexcept
{
    // Bytes 28 to 31 and 80 to 87 are set by nothing else, yet they are hashed, and the decoder
    // refuses a record whose bytes 80 to 87 are not zero.
    std::memset(out, 0, kSharedRecordSize);
    std::memcpy(out, kMagic, sizeof kMagic);
    put(out + 8, kSharedMajor, 2);
    put(out + 10, kSharedMinor, 2);
    put(out + 12, kSharedRecordSize, 4);
    put(out + 16, state.generation, 8);
    put(out + 24, state.mode, 4);
    put(out + 32, static_cast<uint64_t>(state.instant.sec), 8);
    put(out + 40, static_cast<uint64_t>(state.instant.usec), 8);
    put(out + 48, static_cast<uint64_t>(state.origin.sec), 8);
    put(out + 56, static_cast<uint64_t>(state.origin.usec), 8);
    put(out + 64, static_cast<uint64_t>(state.factor_num), 8);
    put(out + 72, static_cast<uint64_t>(state.factor_den), 8);
    // Last, since it hashes all the bytes written above.
    put(out + kChecksumAt, fnv1a(out, kChecksumAt), 8);
}

RecordCheck decode_shared_record(const unsigned char *data, size_t size, SharedState *out) noexcept
{
    // The magic and version first: a record of a newer major may have another size.
    const size_t head = size < sizeof kMagic ? size : sizeof kMagic;
    // Short data is compared only as far as it goes: "WKC" passes here and is WRONG_SIZE below,
    // while "abc" is NOT_A_STATE.
    if (std::memcmp(data, kMagic, head) != 0) {
        return RecordCheck::NOT_A_STATE;
    }
    if (size < 12) {
        return RecordCheck::WRONG_SIZE;  // a truncated record, or none at all
    }
    const uint64_t major = get(data + 8, 2);
    if (major > kSharedMajor) {
        return RecordCheck::NEWER_VERSION;
    }
    if (size != kSharedRecordSize) {
        return RecordCheck::WRONG_SIZE;
    }
    // An older major, such as 0, ends here as damaged. The minor version is not compared, so a
    // record differing only in that is accepted.
    if (major != kSharedMajor || get(data + 12, 4) != kSharedRecordSize ||
        get(data + kChecksumAt, 8) != fnv1a(data, kChecksumAt)) {
        return RecordCheck::DAMAGED;
    }
    // Filled locally, so the caller's state is untouched unless the result is OK.
    SharedState state;
    state.generation = get(data + 16, 8);
    const uint64_t mode = get(data + 24, 4);
    state.instant = {get_signed(data + 32), get_signed(data + 40)};
    state.origin = {get_signed(data + 48), get_signed(data + 56)};
    state.factor_num = get_signed(data + 64);
    state.factor_den = get_signed(data + 72);
    const int64_t tick = get_signed(data + 80);
    // A denominator of at least 1 keeps the division in shared_instant() defined. A numerator of 0
    // is valid: travel that stands still.
    if (mode > SHARED_TRAVEL || !valid_usec(state.instant.usec) || !valid_usec(state.origin.usec) ||
        state.factor_num < 0 || state.factor_den < 1 || tick != 0) {
        return RecordCheck::DAMAGED;
    }
    state.mode = static_cast<SharedMode>(mode);
    *out = state;
    return RecordCheck::OK;
}

TimeValue shared_instant(const SharedState &state, const TimeValue &now) noexcept
{
    switch (state.mode) {
        case SHARED_FROZEN:
            return state.instant;
        case SHARED_TRAVEL:
            break;
        default:
            return now;
    }
    if (state.factor_den == 1) {
        return travel_instant(state.origin, state.instant, state.factor_num, now);
    }
    // A fractional speed: the elapsed microseconds times num / den, in 128 bits.
    const TimeValue elapsed = timeval_sub(now, state.origin);
    const __int128 us = static_cast<__int128>(elapsed.sec) * kUsecPerSec + elapsed.usec;
    // Multiplied before dividing to keep the fraction: at 3/2, 1000001 elapsed microseconds give
    // 1500001, the half dropped. Before the origin the product is negative and truncates toward
    // zero.
    const __int128 scaled = us * state.factor_num / state.factor_den;
    return timeval_normalize(static_cast<__int128>(state.instant.sec),
                             static_cast<__int128>(state.instant.usec) + scaled);
}

bool speed_as_fraction(double speed, int64_t *num, int64_t *den) noexcept
{
    // The upper bound keeps the product with 1e6 at 9.2e18, just inside int64_t.
    if (!std::isfinite(speed) || speed < 0 || speed > 9.2e12) {
        return false;
    }
    int64_t n = static_cast<int64_t>(std::llround(speed * 1e6));
    int64_t d = 1000000;
    int64_t a = n, b = d;
    // Euclid's algorithm leaves the greatest common divisor in a: 1.5 starts as 1500000 / 1000000,
    // finds 500000 and becomes 3 / 2. A whole speed reduces to a denominator of 1, which
    // shared_instant() handles on its own branch.
    while (b != 0) {
        const int64_t t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    *num = n;
    *den = n == 0 ? 1 : d;
    return true;
}

}  // namespace warpkit
