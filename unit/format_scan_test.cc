/*
 * Checks a scan over a date format that reports whether the format resets fields and whether it
 * sets the time. A table of formats runs through one parameterised test, and a separate test
 * passes a format whose length strlen would cut short.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "src/dateobj/format_scan.h"

namespace {

// One format with the two flags expected for it: "|H" holds a reset mark and an hour letter, so
// both are true, while "Y-m-d" has neither.
struct ScanCase {
    const char *format;
    bool resets;
    bool sets_time;
};

class FormatScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FormatScan, FindsUnescapedFieldLetters)
{
    const ScanCase &c = GetParam();
    const warpkit_format_scan scan = scan_format(c.format, std::strlen(c.format));
    EXPECT_EQ(scan.resets_fields, c.resets) << c.format;
    EXPECT_EQ(scan.sets_time, c.sets_time) << c.format;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatScan,
                         ::testing::Values(ScanCase{"Y-m-d", false, false},
                                           ScanCase{"H:i", false, true},
                                           ScanCase{"!Y-m-d", true, false},
                                           ScanCase{"|H", true, true},
                                           ScanCase{"Y-m-d|", true, false},
                                           ScanCase{"g A", false, true},
                                           ScanCase{"U", false, false},
                                           ScanCase{"Y-m-d \\h\\i\\s", false, false},
                                           ScanCase{"\\H\\G Y", false, false},
                                           ScanCase{"\\\\H", false, true},  // escaped backslash, then H
                                           ScanCase{"Y \\! \\|", false, false},
                                           ScanCase{"Y-m-d\\", false, false},  // trailing lone backslash
                                           ScanCase{"", false, false}));

TEST(FormatScan, ReadsTheFullLengthPastNulBytes)
{
    // The array has no terminator and sizeof counts its three bytes; a scan that stopped at the
    // NUL would miss the H.
    const char format[] = {'Y', '\0', 'H'};
    EXPECT_TRUE(scan_format(format, sizeof format).sets_time);
}

}  // namespace
