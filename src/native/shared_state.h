// SPDX-License-Identifier: BSD-3-Clause
// The shared clock's state, and the fixed-size record a state file holds (docs/shared-clock.md):
// little-endian, versioned, with a checksum. A state without an expiry is format 1.0 (96 bytes),
// one with an expiry 2.0 (112 bytes), which a 1.0 reader refuses as newer. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>

#include "src/native/clock_state.h"

namespace warpkit {

struct SharedState {
    uint64_t generation = 0;
    ClockState clock;
    TimeValue expiry = {0, 0};  // the real instant from which the state is real; {0, 0}: never
};

// The record's fields, each once: X(type, name, member of SharedState, offset in the record).
// The record, its reader's checks and the follower's per-field atomic copy are all made from
// this list; a new field is a line here, its meaning in decode_shared_record()'s checks, and a
// format version where older readers must refuse it.
#define WARPKIT_SHARED_FIELDS(X) \
    X(uint64_t, generation, generation, 16) \
    X(uint32_t, mode, clock.mode, 24) \
    X(int64_t, instant_sec, clock.instant.sec, 32) \
    X(int64_t, instant_usec, clock.instant.usec, 40) \
    X(int64_t, origin_sec, clock.origin.sec, 48) \
    X(int64_t, origin_usec, clock.origin.usec, 56) \
    X(int64_t, speed_num, clock.speed.num, 64) \
    X(int64_t, speed_den, clock.speed.den, 72) \
    X(int64_t, tick_usec, clock.tick_usec, 80) \
    X(int64_t, expiry_sec, expiry.sec, 88) \
    X(int64_t, expiry_usec, expiry.usec, 96)

constexpr size_t kSharedRecordSize = 96;         // format 1.0: the fields before offset 88
constexpr size_t kSharedRecordSizeExpiry = 112;  // format 2.0: all of them
constexpr size_t kSharedRecordMax = kSharedRecordSizeExpiry;
constexpr uint16_t kSharedMajor = 2;  // the newest this reader knows

inline bool shared_fields_equal(const SharedState &a, const SharedState &b) noexcept
{
#define WARPKIT_FIELD_EQUAL(type, name, member, offset) &&a.member == b.member
    return true WARPKIT_SHARED_FIELDS(WARPKIT_FIELD_EQUAL);
#undef WARPKIT_FIELD_EQUAL
}

inline bool has_expiry(const SharedState &state) noexcept
{
    return state.expiry.sec != 0 || state.expiry.usec != 0;
}

enum class RecordCheck {
    OK,
    WRONG_SIZE,     // not the size of its version: truncated, or something else
    NOT_A_STATE,    // another magic
    NEWER_VERSION,  // a major version this reader does not know
    DAMAGED,        // checksum, size field or a field out of range
};

// Encodes into `out` (room for kSharedRecordMax bytes); the size of the record written.
size_t encode_shared_record(const SharedState &state, unsigned char *out) noexcept;
RecordCheck decode_shared_record(const unsigned char *data, size_t size, SharedState *out) noexcept;

// What the state shows when the real clock shows `now`: its clock's instant, or `now` itself once
// the state has expired.
TimeValue shared_instant(const SharedState &state, const TimeValue &now) noexcept;

// Whether the state has expired when the real clock shows `now`.
inline bool shared_expired(const SharedState &state, const TimeValue &now) noexcept
{
    return has_expiry(state) && !(now < state.expiry);
}

}  // namespace warpkit
