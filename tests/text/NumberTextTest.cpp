// Trim, integer text, the 15-digit general float text and the "0.00" format,
// byte for byte.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "tests/support/TextTesting.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

// Holds the writing side of numbers to exact strings: trimming, plain integers, the general float
// form and the two-decimal form. Each has its own table, and the two float suites share a row
// type. The two-decimal table is used twice, once against TwoDecimalText and once in a loop that
// gets the hundredths as an integer and writes them with FixedPointText, so both routes must agree
// on every row that fits. The last test covers rounding at sizes where a double can no longer hold
// hundredths exactly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TrimCase : test::NamedRow {
  // The NulBytes row gives its length, 4, since the text would otherwise end at its first byte.
  // Its literal is split because "\012" would be a single octal escape, a newline.
  std::string text;
  std::string expected;
};

class TrimTable : public ::testing::TestWithParam<TrimCase> {};

// Bytes from 0x80 up must survive, as they are halves of Chinese characters. Where char is signed
// they are negative, so a plain comparison with the space character would cut them off; the rows
// with high bytes at the ends catch that. 0x7F stays as well, although it is a control character
// in ASCII.
TEST_P(TrimTable, RemovesControlBytesAndSpacesAtBothEnds) {
  EXPECT_EQ(Trim(Text(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimTable,
                         ::testing::ValuesIn(std::vector<TrimCase>{
                             {"Empty", "", ""},
                             {"SpacesOnly", "   ", ""},
                             {"SpacesAround", "  12  ", "12"},
                             {"ControlBytes", "\t\r\n 12\x01\x1F", "12"},
                             {"NulBytes",
                              std::string("\0"
                                          "12\0",
                                          4),
                              "12"},
                             {"InnerSpaceKept", " 1 2 ", "1 2"},
                             {"DeleteKept",
                              "\x7F"
                              "1\x7F",
                              "\x7F"
                              "1\x7F"},
                             {"FullWidthSpaceKept",
                              "\xA1\xA1"
                              "1\xA1\xA1",
                              "\xA1\xA1"
                              "1\xA1\xA1"},
                             {"HighBytesKept", "\xC1\xE3", "\xC1\xE3"},
                         }),
                         test::RowName());

struct IntegerTextCase : test::NamedRow {
  std::int64_t value;
  std::string expected;
};

class IntegerTextTable : public ::testing::TestWithParam<IntegerTextCase> {};

// INT64_MIN has no positive counterpart in 64 bits, so its row fails if the digits are taken from
// a plainly negated value.
TEST_P(IntegerTextTable, PlainDigits) { EXPECT_EQ(IntegerText(GetParam().value), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Values, IntegerTextTable,
                         ::testing::ValuesIn(std::vector<IntegerTextCase>{
                             {"Zero", 0, "0"},
                             {"Positive", 1234567, "1234567"},
                             {"Negative", -50, "-50"},
                             {"Int32Smallest", INT32_MIN, "-2147483648"},
                             {"Int64Largest", INT64_MAX, "9223372036854775807"},
                             {"Int64Smallest", INT64_MIN, "-9223372036854775808"},
                         }),
                         test::RowName());

// Used by both float suites below, with the expected text in the form each one writes.
struct FloatTextCase : test::NamedRow {
  double value;
  std::string expected;
};

class GeneralFloatTable : public ::testing::TestWithParam<FloatTextCase> {};

// Rounding to 15 significant digits comes before the choice of form. 999999999999999.5 first
// becomes 10^15 and is then written "1E15", while 999999999999999 stays plain. At the small end
// 0.0001 is the last power of ten written plainly, and 0.00001 turns into "1E-5".
TEST_P(GeneralFloatTable, FifteenDigitGeneralForm) {
  EXPECT_EQ(GeneralFloatText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, GeneralFloatTable,
                         ::testing::ValuesIn(std::vector<FloatTextCase>{
                             {"Zero", 0.0, "0"},
                             {"NegativeZero", -0.0, "0"},
                             {"One", 1.0, "1"},
                             {"NegativeWhole", -5.0, "-5"},
                             {"Half", 0.5, "0.5"},
                             {"Fraction", 123.456, "123.456"},
                             {"RoundedToFifteenDigits", 0.1 + 0.2, "0.3"},
                             {"OneThird", 1.0 / 3.0, "0.333333333333333"},
                             {"TwoThirds", 2.0 / 3.0, "0.666666666666667"},
                             {"FractionRoundsToWhole", 9.9999999999999991, "10"},
                             {"LargestPlain", 999999999999999.0, "999999999999999"},
                             {"PlainWithFraction", 99999999999999.5, "99999999999999.5"},
                             {"TenToFifteen", 1e15, "1E15"},
                             {"NegativeTenToFifteen", -1e15, "-1E15"},
                             {"RoundsUpToTenToFifteen", 999999999999999.5, "1E15"},
                             {"SixteenDigits", 1234567890123456.0, "1.23456789012346E15"},
                             {"TenToEighteen", 1e18, "1E18"},
                             {"OneAndHalfTenToEighteen", 1.5e18, "1.5E18"},
                             {"TenToTwentyFour", 1e24, "1E24"},
                             {"LargestDouble", DBL_MAX, "1.79769313486232E308"},
                             {"SmallestPlain", 0.0001, "0.0001"},
                             {"SmallPlainDigits", 0.00012345, "0.00012345"},
                             {"BelowSmallestPlain", 0.00001, "1E-5"},
                             {"SmallWithDigits", 0.000012345, "1.2345E-5"},
                             {"Tiny", 1e-300, "1E-300"},
                             {"NotANumber", kNaN, "NAN"},
                             {"Infinity", kInf, "INF"},
                             {"NegativeInfinity", -kInf, "-INF"},
                         }),
                         test::RowName());

class TwoDecimalTable : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(TwoDecimalTable, PatternZeroPointZeroZero) {
  EXPECT_EQ(TwoDecimalText(GetParam().value), GetParam().expected);
}

// Rounding follows the value the double really holds, not the literal. 0.005 is stored slightly
// above the half and gives "0.01", but 2.675 is stored as 2.67499999999999982... and gives "2.67".
// 0.125 is stored exactly, and that tie goes up to "0.13". A negative value that rounds to zero
// loses its minus sign. From 10^18 on the text changes to the exponent form; neighbouring doubles
// just below that lie 128 apart, hence the row ending in 872.
const std::vector<FloatTextCase> kTwoDecimalCases = {
    {"Zero", 0.0, "0.00"},
    {"NegativeZero", -0.0, "0.00"},
    {"NegativeRoundsToZero", -0.001, "0.00"},
    {"Tiny", 1e-300, "0.00"},
    {"HalfFen", 0.005, "0.01"},
    {"BelowHalfFen", 0.0049999, "0.00"},
    {"OneDecimal", 52.5, "52.50"},
    {"Whole", 3300.0, "3300.00"},
    {"EighthRoundsUp", 0.125, "0.13"},
    {"DoubleBelowHalf", 2.675, "2.67"},
    {"DoubleBelowHalfOneYuan", 1.005, "1.00"},
    {"FifteenThousandths", 0.015, "0.01"},
    {"CarryIntoWhole", 99.995, "100.00"},
    {"CarryThroughNines", 9999.999, "10000.00"},
    {"SevenDigitsThreeDecimals", 1234567.891, "1234567.89"},
    {"Negative", -1234.565, "-1234.57"},
    {"NegativeDoubleBelowHalf", -2.675, "-2.67"},
    {"FifteenWholeDigits", 123456789012345.67, "123456789012345.67"},
    {"TenToSeventeen", 1e17, "100000000000000000.00"},
    {"LargestBelowTenToEighteen", 999999999999999872.0, "999999999999999872.00"},
    {"TenToEighteen", 1e18, "1E18"},
    {"NegativeTenToEighteen", -1e18, "-1E18"},
    {"AboveTenToEighteen", 1.5e18, "1.5E18"},
    {"NotANumber", kNaN, "NAN"},
    {"Infinity", kInf, "INF"},
    {"NegativeInfinity", -kInf, "-INF"},
};

INSTANTIATE_TEST_SUITE_P(Values, TwoDecimalTable, ::testing::ValuesIn(kTwoDecimalCases), test::RowName());

// The count of hundredths is the figure's: written with two decimals it is
// the same text, wherever it fits 64 bits.
TEST(TwoDecimalHundredths, CountsTheFiguresHundredths) {
  for (const FloatTextCase& c : kTwoDecimalCases) {
    // The loop runs inside a single test, so without this trace a failure would not say which row
    // it came from.
    SCOPED_TRACE(c.name);
    const std::optional<std::int64_t> hundredths = TwoDecimalHundredths(c.value);
    // A coarse bound is enough here, because no row lies between 9e16 and the true limit of about
    // 9.22e16. The checks after the loop test that limit closely.
    const bool fits = std::isfinite(c.value) && std::fabs(c.value) < 9e16;
    // Fatal because the optional is dereferenced next, and doing that on an empty one is
    // undefined.
    ASSERT_EQ(hundredths.has_value(), fits);
    if (fits) {
      EXPECT_EQ(FixedPointText(*hundredths, 2, 2), c.expected);
    }
  }
  EXPECT_EQ(TwoDecimalHundredths(0.005), 1);
  EXPECT_EQ(TwoDecimalHundredths(2.675), 267);
  EXPECT_EQ(TwoDecimalHundredths(-1234.565), -123457);
  // Doubles here lie 16 apart: the last whose hundredths fit 64 bits, and the next.
  EXPECT_EQ(TwoDecimalHundredths(92233720368547744.0), 9223372036854774400);
  // Times 100 this is 9223372036854776000, which is 193 more than INT64_MAX, so there is no count
  // to return.
  EXPECT_EQ(TwoDecimalHundredths(92233720368547760.0), std::nullopt);
  EXPECT_EQ(TwoDecimalHundredths(-92233720368547760.0), std::nullopt);
}

// From 10^15 on the 18-digit form ends at the second decimal: that rounding
// (to nearest, an exact tie to the even digit) is the final one, and the
// dropped digits are zero.
TEST(TwoDecimalText, EighteenDigitFormRoundsLargeValues) {
  // Doubles of this size lie 0.125 apart, so these eighths are held exactly and are true ties.
  // Sixteen whole digits leave two decimals out of 18: .125 lies between .12 and .13 and goes to
  // the even .12, while .375 goes to .38. The small 0.125 in the table above rounds to 0.13
  // instead.
  EXPECT_EQ(TwoDecimalText(1000000000000000.125), "1000000000000000.12");
  EXPECT_EQ(TwoDecimalText(1000000000000000.375), "1000000000000000.38");
  EXPECT_EQ(TwoDecimalText(1000000000000000.625), "1000000000000000.62");
  EXPECT_EQ(TwoDecimalText(1000000000000000.875), "1000000000000000.88");
  // Below, a value just under a half fen stays under it in its 18 digits.
  EXPECT_EQ(TwoDecimalText(0.285), "0.28");  // 0.284999999999999980...
  // The double just below 0.005 is about 0.00499999999999999924, and 18 significant digits are
  // enough to keep it from becoming a half.
  EXPECT_EQ(TwoDecimalText(std::nextafter(0.005, 0.0)), "0.00");
}

}  // namespace
}  // namespace zorvalin
