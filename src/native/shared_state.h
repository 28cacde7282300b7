// SPDX-License-Identifier: BSD-3-Clause
// The shared clock's state, and the fixed-size record a state file holds (docs/shared-clock.md):
// 96 bytes, little-endian, versioned, with a checksum. Plain C++: no engine headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "src/native/timeval.h"

namespace warpkit {

enum SharedMode : uint32_t {
    SHARED_REAL = 0,
    SHARED_FROZEN = 1,
    SHARED_TRAVEL = 2,
};

struct SharedState {
    uint64_t generation = 0;
    SharedMode mode = SHARED_REAL;
    TimeValue instant = {0, 0};  // the frozen instant, or the travel's instant at its origin
    TimeValue origin = {0, 0};   // the real instant the travel began
    int64_t factor_num = 1;      // speed = factor_num / factor_den
    int64_t factor_den = 1;
};

constexpr size_t kSharedRecordSize = 96;
constexpr uint16_t kSharedMajor = 1;
constexpr uint16_t kSharedMinor = 0;

enum class RecordCheck {
    OK,
    WRONG_SIZE,     // not 96 bytes: truncated, or something else
    NOT_A_STATE,    // another magic
    NEWER_VERSION,  // a major version this reader does not know
    DAMAGED,        // checksum, size field or a field out of range
};

void encode_shared_record(const SharedState &state, unsigned char out[kSharedRecordSize]) noexcept;
RecordCheck decode_shared_record(const unsigned char *data, size_t size, SharedState *out) noexcept;

// What the state shows when the real clock shows `now` (a real state shows `now`).
TimeValue shared_instant(const SharedState &state, const TimeValue &now) noexcept;

// A speed as numerator / denominator: whole numbers exactly, fractions to a millionth. False for a
// negative, not finite or too large speed.
bool speed_as_fraction(double speed, int64_t *num, int64_t *den) noexcept;

}  // namespace warpkit
