// SPDX-License-Identifier: BSD-3-Clause
// The state record: what a writer encodes reads back whole; anything else is refused for the
// right reason, never read as a state.
#include <gtest/gtest.h>

#include <cstring>

#include "src/native/shared_state.h"

using namespace warpkit;

namespace {

// A valid state with a different value in nearly every field, so swapped fields would show. The
// origin lies before the epoch: -5 s plus 999999 us is -4.000001 s. No expiry is set, so it
// encodes at kSharedRecordSize.
SharedState travelling()
{
    SharedState s;
    s.generation = 41;
    s.clock.mode = MODE_TRAVELLING;
    s.clock.instant = {1330837567, 250000};
    s.clock.origin = {-5, 999999};
    s.clock.speed.num = 3;
    s.clock.speed.den = 2;
    return s;
}

// Gives the verdict alone and drops the decoded state.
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
    EXPECT_EQ(out.clock.mode, in.clock.mode);
    EXPECT_TRUE(out.clock.instant == in.clock.instant);
    EXPECT_TRUE(out.clock.origin == in.clock.origin);
    EXPECT_EQ(out.clock.speed.num, 3);
    EXPECT_EQ(out.clock.speed.den, 2);
    // Little-endian whatever the machine: the magic, then major 1.
    EXPECT_EQ(std::memcmp(record, "WKCLOCK\0\x01\x00", 10), 0);
}

TEST(SharedRecord, RefusesWhatIsNotAWholeRecord)
{
    // One byte larger than a record, so the overlong check below reads memory the test owns.
    unsigned char record[kSharedRecordSize + 1];
    encode_shared_record(travelling(), record);
    // Every truncation, down to the empty file, and one byte too many.
    for (size_t size = 0; size < kSharedRecordSize; ++size) {
        // Even a cut inside the magic is a wrong size, because the bytes that are there still
        // match. Six bytes of other text are not a state instead.
        EXPECT_EQ(check(record, size), RecordCheck::WRONG_SIZE) << size;
    }
    record[kSharedRecordSize] = 0;
    EXPECT_EQ(check(record, kSharedRecordSize + 1), RecordCheck::WRONG_SIZE);
}

TEST(SharedRecord, EveryFlippedBitIsCaught)
{
    unsigned char record[kSharedRecordSize];
    encode_shared_record(travelling(), record);
    for (size_t bit = 0; bit < kSharedRecordSize * 8; ++bit) {
        unsigned char torn[kSharedRecordSize];
        std::memcpy(torn, record, sizeof torn);
        // Bits are numbered from the lowest of byte 0: bit 65 is bit 1 of byte 8.
        torn[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
        // The reason depends on where the flip lands, so only OK is ruled out. Bit 65, for one,
        // turns major 1 into 3, which is refused as a newer version.
        EXPECT_NE(check(torn, sizeof torn), RecordCheck::OK) << "bit " << bit;
    }
}

TEST(SharedRecord, HalfOfOneStateAndHalfOfAnotherIsDamaged)
{
    unsigned char a[kSharedRecordSize], b[kSharedRecordSize];
    SharedState other = travelling();
    other.generation = 42;
    // One day later, so the two records differ in the seconds as well as in the generation.
    other.clock.instant.sec += 86400;
    encode_shared_record(travelling(), a);
    encode_shared_record(other, b);
    for (size_t cut = 1; cut < kSharedRecordSize; ++cut) {
        unsigned char torn[kSharedRecordSize];
        std::memcpy(torn, a, cut);
        // The first cut bytes come from a and the rest from b, each at its own offset, as a reader
        // would find a half-finished overwrite.
        std::memcpy(torn + cut, b + cut, sizeof torn - cut);
        const RecordCheck got = check(torn, sizeof torn);
        // A cut beyond every difference is one of the two states, whole.
        if (std::memcmp(torn, a, sizeof torn) != 0 && std::memcmp(torn, b, sizeof torn) != 0) {
            // Magic, version and size are right in both halves, which leaves the checksum to tell
            // the mix.
            EXPECT_EQ(got, RecordCheck::DAMAGED) << "cut " << cut;
        }
    }
}

TEST(SharedRecord, GarbageAndNewerVersions)
{
    unsigned char garbage[kSharedRecordSize];
    for (size_t i = 0; i < sizeof garbage; ++i) {
        // Starts with 11, which is not the magic's "W". The array has a record's full size, so it
        // is refused for its contents.
        garbage[i] = static_cast<unsigned char>(i * 37 + 11);
    }
    EXPECT_EQ(check(garbage, sizeof garbage), RecordCheck::NOT_A_STATE);
    EXPECT_EQ(check(reinterpret_cast<const unsigned char *>("hello\n"), 6),
              RecordCheck::NOT_A_STATE);

    unsigned char record[kSharedRecordSize];
    encode_shared_record(travelling(), record);
    record[8] = 3;  // major 3, of any size: refused as newer, not as damaged
    EXPECT_EQ(check(record, sizeof record), RecordCheck::NEWER_VERSION);
    // The version is judged before the size; otherwise 40 bytes would be a wrong size.
    EXPECT_EQ(check(record, 40), RecordCheck::NEWER_VERSION);
}

TEST(SharedRecord, FieldsOutOfRangeAreDamagedEvenWithAGoodChecksum)
{
    // Each spoil changes one field before encoding, so the checksum is computed over the bad value
    // and matches. The range checks in the decoder are then what must refuse it.
    struct Case {
        const char *what;
        void (*spoil)(SharedState *);
    } cases[] = {
        {"mode 3", [](SharedState *s) { s->clock.mode = static_cast<ClockMode>(3); }},
        {"usec 1e6", [](SharedState *s) { s->clock.instant.usec = 1000000; }},
        {"negative origin usec", [](SharedState *s) { s->clock.origin.usec = -1; }},
        {"negative speed", [](SharedState *s) { s->clock.speed.num = -1; }},
        {"denominator 0", [](SharedState *s) { s->clock.speed.den = 0; }},
        {"a tick", [](SharedState *s) { s->clock.tick_usec = 1; }},
        {"expiry usec 1e6",
         [](SharedState *s) {
             // Microseconds run from 0 to 999999, so this is the first value out of range.
             s->expiry = {5, 1000000};
         }},
    };
    for (const Case &c : cases) {
        SharedState s = travelling();
        c.spoil(&s);
        // Sized for the longer format, which the expiry case produces; the encoder's return value
        // says how much was used.
        unsigned char record[kSharedRecordMax];
        const size_t size = encode_shared_record(s, record);
        EXPECT_EQ(check(record, size), RecordCheck::DAMAGED) << c.what;
    }
}

TEST(SharedInstant, ModesAndSpeeds)
{
    SharedState s;
    const TimeValue now = {2000, 500000};
    // A default state is real and has no expiry, so the time given comes straight back.
    EXPECT_TRUE(shared_instant(s, now) == now);  // real
    s.clock.mode = MODE_FROZEN;
    s.clock.instant = {100, 1};
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{100, 1}));
    s.clock.mode = MODE_TRAVELLING;
    s.clock.origin = {1990, 500000};  // ten seconds ago
    // The denominator is still its default of 1: ten seconds at speed 10 are 100 s, from 100 to
    // 200.
    s.clock.speed.num = 10;
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{200, 1}));
    s.clock.speed.num = 1;
    s.clock.speed.den = 4;
    // Ten seconds at 1/4 are 2.5 s, added to 100.000001.
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{102, 500001}));
    // A travelling state at speed 0 stands still at its instant.
    s.clock.speed.num = 0;
    EXPECT_TRUE(shared_instant(s, now) == (TimeValue{100, 1}));
}

TEST(SharedInstant, FractionalSpeedsRoundDownAsTheProcessClockDoes)
{
    // Before the origin at half speed: -1 us of real time is -0.5 us, rounded down as a process's
    // own travel rounds it, never towards zero.
    SharedState s = travelling();
    s.clock.speed = {1, 2};
    // One microsecond before the origin, so the elapsed time is negative: 250000 us in the instant
    // becomes 249999.
    const TimeValue before = timeval_sub(s.clock.origin, {0, 1});
    EXPECT_TRUE(shared_instant(s, before) == timeval_sub(s.clock.instant, {0, 1}));
    EXPECT_TRUE(shared_instant(s, before) == clock_instant(s.clock, before));
    // A crafted numerator at the 64-bit limit saturates rather than overflowing.
    s.clock.speed = {INT64_MAX, 3};
    // The elapsed time alone, INT64_MAX less an origin near -5, already leaves the 64-bit range
    // before the speed multiplies it. The result is the largest TimeValue.
    EXPECT_TRUE(shared_instant(s, {INT64_MAX, 0}) == (TimeValue{INT64_MAX, 999999}));
}

TEST(SharedRecord, AnExpiryIsFormatTwoAndReadsBack)
{
    unsigned char record[kSharedRecordMax];
    SharedState without = travelling();
    // The encoder picks the format from the state: without an expiry it keeps to the shorter
    // format 1.
    EXPECT_EQ(encode_shared_record(without, record), kSharedRecordSize);
    EXPECT_EQ(record[8], 1);  // today's followers read it

    SharedState with = travelling();
    // Five minutes after the state's instant, with microseconds of its own to read back.
    with.expiry = {1330837867, 5};
    const size_t size = encode_shared_record(with, record);
    ASSERT_EQ(size, kSharedRecordSizeExpiry);
    EXPECT_EQ(record[8], 2);
    SharedState out;
    ASSERT_EQ(decode_shared_record(record, size, &out), RecordCheck::OK);
    EXPECT_TRUE(shared_fields_equal(out, with));
    // 2.0 at 1.0's size, and 2.0 that states no expiry, are no record.
    EXPECT_EQ(check(record, kSharedRecordSize), RecordCheck::WRONG_SIZE);
    // Runs over the size the encoder returned, so the bytes that format 2 adds are covered too.
    for (size_t bit = 0; bit < size * 8; ++bit) {
        unsigned char torn[kSharedRecordMax];
        std::memcpy(torn, record, size);
        torn[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
        EXPECT_NE(check(torn, size), RecordCheck::OK) << "bit " << bit;
    }
}

TEST(SharedInstant, AnExpiredStateShowsTheRealClock)
{
    SharedState s;
    s.clock.mode = MODE_FROZEN;
    s.clock.instant = {100, 0};
    s.expiry = {2000, 0};
    // The last microsecond before the expiry still shows the frozen instant.
    EXPECT_TRUE(shared_instant(s, {1999, 999999}) == (TimeValue{100, 0}));
    // The expiry is exclusive: at exactly 2000 the state has ended, and the result is the time
    // passed in, not the frozen 100.
    EXPECT_TRUE(shared_instant(s, {2000, 0}) == (TimeValue{2000, 0}));
    EXPECT_TRUE(shared_expired(s, {2000, 0}));
    EXPECT_FALSE(shared_expired(s, {1999, 999999}));
}
