// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_state.h"

#include <cstring>

namespace warpkit {

namespace {

constexpr unsigned char kMagic[8] = {'W', 'K', 'C', 'L', 'O', 'C', 'K', 0};

// Format 1.0 ends its fields where 2.0's expiry begins.
constexpr size_t kFieldsEnd1 = 88;

void put(unsigned char *at, uint64_t value, size_t bytes) noexcept
{
    for (size_t i = 0; i < bytes; ++i) {
        at[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

uint64_t get(const unsigned char *at, size_t bytes) noexcept
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) {
        value |= static_cast<uint64_t>(at[i]) << (8 * i);
    }
    return value;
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

// The size of each format, and where its checksum sits (the last 8 bytes).
size_t record_size(uint64_t major) noexcept
{
    return major == 1 ? kSharedRecordSize : kSharedRecordSizeExpiry;
}

}  // namespace

size_t encode_shared_record(const SharedState &state, unsigned char *out) noexcept
{
    const uint16_t major = has_expiry(state) ? 2 : 1;
    const size_t size = record_size(major);
    const size_t checksum_at = size - 8;
    std::memset(out, 0, size);
    std::memcpy(out, kMagic, sizeof kMagic);
    put(out + 8, major, 2);
    put(out + 10, 0, 2);  // minor
    put(out + 12, size, 4);
#define WARPKIT_FIELD_PUT(type, name, member, offset) \
    if ((offset) < checksum_at) { \
        put(out + (offset), static_cast<uint64_t>(state.member), sizeof(type)); \
    }
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_PUT)
#undef WARPKIT_FIELD_PUT
    put(out + checksum_at, fnv1a(out, checksum_at), 8);
    return size;
}

RecordCheck decode_shared_record(const unsigned char *data, size_t size, SharedState *out) noexcept
{
    // The magic and version first: a record of a newer major may have another size.
    const size_t head = size < sizeof kMagic ? size : sizeof kMagic;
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
    const size_t expected = record_size(major);
    if (size != expected) {
        return RecordCheck::WRONG_SIZE;
    }
    const size_t checksum_at = expected - 8;
    if (major == 0 || get(data + 12, 4) != expected ||
        get(data + checksum_at, 8) != fnv1a(data, checksum_at)) {
        return RecordCheck::DAMAGED;
    }
    SharedState state;
#define WARPKIT_FIELD_GET(type, name, member, offset) \
    if ((offset) < checksum_at) { \
        state.member = static_cast<decltype(state.member)>( \
            static_cast<type>(get(data + (offset), sizeof(type)))); \
    }
    WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_GET)
#undef WARPKIT_FIELD_GET
    const ClockState &c = state.clock;
    // A shared clock does not tick: its readers are many, an answer is no one's in particular.
    // A 2.0 record states an expiry; 1.0 leaves it none.
    if (static_cast<uint32_t>(c.mode) > MODE_TRAVELLING || !valid_usec(c.instant.usec) ||
        !valid_usec(c.origin.usec) || c.speed.num < 0 || c.speed.den < 1 || c.tick_usec != 0 ||
        !valid_usec(state.expiry.usec) || (major == 2 && !has_expiry(state))) {
        return RecordCheck::DAMAGED;
    }
    static_assert(kFieldsEnd1 == kSharedRecordSize - 8, "1.0 ends its fields at its checksum");
    *out = state;
    return RecordCheck::OK;
}

TimeValue shared_instant(const SharedState &state, const TimeValue &now) noexcept
{
    if (shared_expired(state, now)) {
        return now;
    }
    return clock_instant(state.clock, now);
}

}  // namespace warpkit
