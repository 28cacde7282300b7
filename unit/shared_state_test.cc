// SPDX-License-Identifier: BSD-3-Clause
// The state record: what a writer encodes reads back whole; anything else is refused for the
// right reason, never read as a state.
#include <gtest/gtest.h>

#include <cstring>

#include "src/native/shared_state.h"

using namespace warpkit;

namespace {

// A state with a distinct value in each field, so swapped or dropped fields show. The origin {-5,
// 999999} is -4.000001 seconds: microseconds count forward even before the epoch. The speed is
// 3/2.
SharedState travelling()
{
    SharedState s;
    s.generation = 41;
    s.mode = SHARED_TRAVEL;
    s.instant = {1330837567, 250000};
    s.origin = {-5, 999999};
    s.factor_num = 3;
    s.factor_den = 2;
    return s;
}

// Keeps the verdict and drops the decoded state, for tests that look at refusals.
RecordCheck check(const unsigned char *data, size_t size)
{
    SharedState out;
    return decode_shared_record(data, size, &out);
}

}  // namespace

TEST(SharedRecord, RoundTripsEveryField)
{
    unsigned char record[kSharedRecordSize];
    const SharedState in = travelling();
    encode_shared_record(in, record);
    SharedState out;
    ASSERT_EQ(decode_shared_record(record, sizeof record, &out), RecordCheck::OK);
    EXPECT_EQ(out.generation, in.generation);
    EXPECT_EQ(out.mode, in.mode);
    EXPECT_TRUE(out.instant == in.instant);
    EXPECT_TRUE(out.origin == in.origin);
    EXPECT_EQ(out.factor_num, 3);
    EXPECT_EQ(out.factor_den, 2);
    // Little-endian whatever the machine: the magic, then major 1.
    EXPECT_EQ(std::memcmp(record, "WKCLOCK\0\x01\x00", 10), 0);
}

TEST(SharedRecord, RefusesWhatIsNotAWholeRecord)
{
    // One byte more than a record, so the oversized check below has a real byte to read.
    unsigned char record[kSharedRecordSize + 1];
    encode_shared_record(travelling(), record);
    // Every truncation, down to the empty file, and one byte too many.
    for (size_t size = 0; size < kSharedRecordSize; ++size) {
        EXPECT_EQ(check(record, size), RecordCheck::WRONG_SIZE) << size;
    }
    record[kSharedRecordSize] = 0;
    EXPECT_EQ(check(record, kSharedRecordSize + 1), RecordCheck::WRONG_SIZE);
}

// Flips one bit at a time: bit 10 is byte 1 with mask 4. The test asks for any refusal, as the
// verdict depends on where the flip lands: in the magic, the version or the data behind them.
TEST(SharedRecord, EveryFlippedBitIsCaught)
{
    unsigned char record[kSharedRecordSize];
    encode_shared_record(travelling(), record);
    for (size_t bit = 0; bit < kSharedRecordSize * 8; ++bit) {
        unsigned char torn[kSharedRecordSize];
        std::memcpy(torn, record, sizeof torn);
        torn[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
        EXPECT_NE(check(torn, sizeof torn), RecordCheck::OK) << "bit " << bit;
    }
}

// Joins the start of one valid record to the end of another, as a reader would see in the middle
// of an overwrite. Magic and version are the same in both, so the mixture must be refused as
// damaged.
TEST(SharedRecord, HalfOfOneStateAndHalfOfAnotherIsDamaged)
{
    unsigned char a[kSharedRecordSize], b[kSharedRecordSize];
    SharedState other = travelling();
    other.generation = 42;
    other.instant.sec += 86400;
    encode_shared_record(travelling(), a);
    encode_shared_record(other, b);
    // Cuts 1 to 10 fall within the magic and major version, which are equal in both, so they give
    // b whole and are skipped below.
    for (size_t cut = 1; cut < kSharedRecordSize; ++cut) {
        unsigned char torn[kSharedRecordSize];
        std::memcpy(torn, a, cut);
        std::memcpy(torn + cut, b + cut, sizeof torn - cut);
        const RecordCheck got = check(torn, sizeof torn);
        // A cut beyond every difference is one of the two states, whole.
        if (std::memcmp(torn, a, sizeof torn) != 0 && std::memcmp(torn, b, sizeof torn) != 0) {
            EXPECT_EQ(got, RecordCheck::DAMAGED) << "cut " << cut;
        }
    }
}

TEST(SharedRecord, GarbageAndNewerVersions)
{
    unsigned char garbage[kSharedRecordSize];
    for (size_t i = 0; i < sizeof garbage; ++i) {
        // The first byte is 11 and not the W of the magic, so this is no state although its size
        // is right.
        garbage[i] = static_cast<unsigned char>(i * 37 + 11);
    }
    EXPECT_EQ(check(garbage, sizeof garbage), RecordCheck::NOT_A_STATE);
    // Short, but not reported as a wrong size: the bytes present already differ from the magic.
    EXPECT_EQ(check(reinterpret_cast<const unsigned char *>("hello\n"), 6), RecordCheck::NOT_A_STATE);

    unsigned char record[kSharedRecordSize];
    encode_shared_record(travelling(), record);
    record[8] = 2;  // major 2, of any size: refused as newer, not as damaged
    EXPECT_EQ(check(record, sizeof record), RecordCheck::NEWER_VERSION);
    EXPECT_EQ(check(record, 40), RecordCheck::NEWER_VERSION);
}

// The encoder writes the spoiled values as they are and its checksum covers them, so the range
// checks of the decoder are what must refuse the record.
TEST(SharedRecord, FieldsOutOfRangeAreDamagedEvenWithAGoodChecksum)
{
    struct Case {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*spoil)(SharedState *);
    } cases[] = {
        {"mode 3", [](SharedState *s) { s->mode = static_cast<SharedMode>(3); }},
        {"usec 1e6", [](SharedState *s) { s->instant.usec = 1000000; }},
        {"negative origin usec", [](SharedState *s) { s->origin.usec = -1; }},
        {"negative speed", [](SharedState *s) { s->factor_num = -1; }},
        {"denominator 0", [](SharedState *s) { s->factor_den = 0; }},
    };
    for (const Case &c : cases) {
        SharedState s = travelling();
        c.spoil(&s);
        unsigned char record[kSharedRecordSize];
        encode_shared_record(s, record);
        EXPECT_EQ(check(record, sizeof record), RecordCheck::DAMAGED) << c.what;
    }
}

// Frozen gives the stored instant. Travel gives the instant plus the time since the origin
// multiplied by the speed, factor_num over factor_den.
TEST(SharedInstant, ModesAndSpeeds)
{
    SharedState s;
    const TimeValue now = {2000, 500000};
    EXPECT_TRUE(shared_instant(s, now) == now);  // real
    s.mode = SHARED_FROZEN;
    s.instant = {100, 1};
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{100, 1}));
    s.mode = SHARED_TRAVEL;
    s.origin = {1990, 500000};  // ten seconds ago
    s.factor_num = 10;
    // Ten seconds at speed 10 make 100, added to {100, 1}. The denominator has not been set, so
    // its default must be 1.
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{200, 1}));
    s.factor_num = 1;
    s.factor_den = 4;
    // Ten seconds at a quarter speed make 2.5, so the half second lands in the microseconds: 1 +
    // 500000.
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{102, 500001}));
    s.factor_num = 0;
    // Speed 0 stands still at the instant, whatever the denominator left from above.
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{100, 1}));
}

TEST(SharedInstant, SpeedsAsFractions)
{
    int64_t num, den;
    ASSERT_TRUE(speed_as_fraction(0.5, &num, &den));
    EXPECT_EQ(num, 1);
    EXPECT_EQ(den, 2);
    ASSERT_TRUE(speed_as_fraction(3600, &num, &den));
    EXPECT_EQ(num, 3600);
    EXPECT_EQ(den, 1);
    // Zero needs a denominator of 1, since the decoder refuses a record with denominator 0.
    ASSERT_TRUE(speed_as_fraction(0, &num, &den));
    EXPECT_EQ(num, 0);
    EXPECT_EQ(den, 1);
    // A negative speed, one far too large for 64-bit integers and a NaN have no usable fraction,
    // so the function returns false.
    EXPECT_FALSE(speed_as_fraction(-0.5, &num, &den));
    EXPECT_FALSE(speed_as_fraction(1e300, &num, &den));
    EXPECT_FALSE(speed_as_fraction(__builtin_nan(""), &num, &den));
}
