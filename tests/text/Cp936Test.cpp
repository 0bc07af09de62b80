// UTF-8 <-> code page 936: known byte forms, round trips, and the bad inputs
// each direction must refuse (or, lossy, replace).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

struct KnownBytes : test::NamedRow {
  std::string utf8;
  std::string cp936;
};

class Cp936Known : public ::testing::TestWithParam<KnownBytes> {};

TEST_P(Cp936Known, ConvertsBothWays) {
  const KnownBytes& c = GetParam();
  EXPECT_EQ(Cp936FromUtf8(c.utf8), c.cp936);
  EXPECT_EQ(Cp936FromUtf8Lossy(c.utf8), c.cp936);
  EXPECT_EQ(Utf8FromCp936(Text(c.cp936)), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp936Known,
                         ::testing::ValuesIn(std::vector<KnownBytes>{
                             {"Empty", "", ""},
                             {"Ascii", "3300.00 Zorvalin!", "3300.00 Zorvalin!"},
                             {"Zero", "零", "\xC1\xE3"},
                             {"One", "一", "\xD2\xBB"},
                             {"Yuan", "元", "\xD4\xAA"},
                             {"Negative", "负", "\xB8\xBA"},
                             {"Yi", "亿", "\xD2\xDA"},
                             {"MessageWithAsciiBang", "数值过大!", "\xCA\xFD\xD6\xB5\xB9\xFD\xB4\xF3!"},
                             {"FullWidthDigit", "１", "\xA3\xB1"},
                             {"EmbeddedNul", std::string("a\0b", 3), std::string("a\0b", 3)},
                         }),
                         test::RowName());

struct BadInput : test::NamedRow {
  std::string bytes;
};

class Utf8Rejected : public ::testing::TestWithParam<BadInput> {};

TEST_P(Utf8Rejected, StrictThrows) { EXPECT_THROW(Cp936FromUtf8(GetParam().bytes), TextConversionError); }

INSTANTIATE_TEST_SUITE_P(Inputs, Utf8Rejected,
                         ::testing::ValuesIn(std::vector<BadInput>{
                             {"TruncatedSequence", "a\xE4\xB8"},
                             {"LoneContinuation", "\x80"},
                             {"InvalidByte", "\xFF"},
                             {"Surrogate", "\xED\xA0\x80"},
                             {"Overlong", "\xC0\xAF"},
                             {"NotInCodePage936Emoji", "\xF0\x9F\x98\x80"},
                             {"NotInCodePage936Hangul", "\xEA\xB0\x80"},
                         }),
                         test::RowName());

class Cp936Rejected : public ::testing::TestWithParam<BadInput> {};

TEST_P(Cp936Rejected, StrictThrows) {
  EXPECT_THROW(Utf8FromCp936(Text(GetParam().bytes)), TextConversionError);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Cp936Rejected,
                         ::testing::ValuesIn(std::vector<BadInput>{
                             {"TruncatedLeadByte", "ab\xC1"},
                             {"InvalidLeadByte", "\xFF"},
                             {"InvalidTrailByte", "\xC1\x20"},
                         }),
                         test::RowName());

struct LossyCase : test::NamedRow {
  std::string utf8;
  std::string cp936;
};

class Cp936Lossy : public ::testing::TestWithParam<LossyCase> {};

TEST_P(Cp936Lossy, ReplacesWhatCannotConvert) {
  EXPECT_EQ(Cp936FromUtf8Lossy(GetParam().utf8), GetParam().cp936);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Cp936Lossy,
                         ::testing::ValuesIn(std::vector<LossyCase>{
                             {"EmojiBetweenDigits",
                              "1\xF0\x9F\x98\x80"
                              "2",
                              "1?2"},
                             {"HangulKeepsNeighbours", "\xEA\xB0\x80零", "?\xC1\xE3"},
                             {"InvalidByte",
                              "1\xFF"
                              "2",
                              "1?2"},
                             {"TruncatedTail", "中\xE4\xB8", "\xD6\xD0?"},
                             {"BrokenSequenceBeforeDigit",
                              "\xE4"
                              "5",
                              "?5"},
                             {"TwoBadCharacters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81", "??"},
                         }),
                         test::RowName());

}  // namespace
}  // namespace zorvalin
