// The amount boxes' decimal parse and the integer parse: what they accept,
// the exact double or integer they give, and every awkward text they refuse.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "text/NumberParse.h"

namespace zorvalin {
namespace {

// Pins down ParseDecimal and ParseInteger from two sides: texts they accept, with the exact value,
// and texts for which they must throw ParseError. Both refusal suites use the same row type, while
// the accepting rows differ in the type of the expected value. The two parsers do not accept the
// same texts: an exponent or a trailing space passes only as a decimal, and a hexadecimal prefix
// only as an integer. A row copied from one parser's tables to the other's may therefore have to
// change sides.
struct DecimalCase : test::NamedRow {
  std::string text;
  // The compiler rounds these literals to the nearest double, so each row asks the parser for that
  // same correctly rounded value.
  double expected;
};

class DecimalAccepted : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalAccepted, GivesNearestDouble) {
  const DecimalCase& c = GetParam();
  // Declared outside the macro below so that the parsed value is still in scope for the
  // comparisons.
  double value = 0;
  // Fatal on a throw: value would still hold its initial 0, and a row that expects 0.0 would go on
  // to compare equal without any parse having succeeded.
  ASSERT_NO_THROW(value = ParseDecimal(c.text)) << "'" << c.text << "'";
  // Exact equality is intended, since a tolerance would hide a result that is one unit off in the
  // last place. The hexadecimal form shows such a difference, which default decimal output would
  // round away.
  EXPECT_EQ(value, c.expected) << std::hexfloat << value << " vs " << c.expected;
  // Zero and negative zero compare equal, so only the sign bit can tell whether "-0" and "-1e-400"
  // kept their minus.
  EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "sign of '" << c.text << "'";
}

// The smallest double above zero is 2^-1074, about 4.94e-324, and half of it is about 2.47e-324.
// That is why 3e-324 rounds up to it and 2e-324 falls to zero. An exponent may have more digits
// than a 64-bit integer holds, and it does not settle the outcome alone: with only zero digits in
// front, even a huge positive exponent gives 0 and no overflow.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalAccepted,
                         ::testing::ValuesIn(std::vector<DecimalCase>{
                             {"Zero", "0", 0.0},
                             {"NegativeZero", "-0", -0.0},
                             {"Integer", "150000", 150000.0},
                             {"ElevenNines", "99999999999", 99999999999.0},
                             {"Fraction", "10001.40", 10001.40},
                             {"PlusSign", "+5", 5.0},
                             {"MinusSign", "-5", -5.0},
                             {"SpacesAround", "  12.5  ", 12.5},
                             {"LeadingSpace", " 7", 7.0},
                             {"TrailingSpace", "7 ", 7.0},
                             {"NoIntegerDigits", ".5", 0.5},
                             {"NoFractionDigits", "5.", 5.0},
                             {"SignedNoIntegerDigits", "-.25", -0.25},
                             {"LeadingZeros", "00012", 12.0},
                             {"Exponent", "1e3", 1000.0},
                             {"UpperExponent", "1E-3", 0.001},
                             {"SignedExponent", "1.5e+2", 150.0},
                             {"PointThenExponent", "5.e1", 50.0},
                             {"TenthNearest", "0.1", 0.1},
                             {"ManyDigitsRoundCorrectly",
                              "0.1000000000000000055511151231257827021181583404541015625", 0.1},
                             {"LargestDouble", "1.7976931348623157e308", DBL_MAX},
                             {"SmallestSubnormal", "4.9406564584124654e-324", 0x1p-1074},
                             {"RoundsUpToSmallestSubnormal", "3e-324", 0x1p-1074},
                             {"UnderflowToZero", "2e-324", 0.0},
                             {"FarUnderflowToZero", "1e-400", 0.0},
                             {"NegativeUnderflowToNegativeZero", "-1e-400", -0.0},
                             {"ZeroWithHugeExponent", "0e999999999999", 0.0},
                             {"TinyDigitsHugeNegativeExponent", "0.0001e-99999999999999999999", 0.0},
                         }),
                         test::RowName());

struct RejectedText : test::NamedRow {
  // A std::string and not a char pointer, so that a row can hold a NUL. The NulInside row passes
  // its length, 3, because without it the text would end at the NUL and be a valid "1". Its
  // literal is split since "\02" would be read as one octal escape.
  std::string text;
};

class DecimalRejected : public ::testing::TestWithParam<RejectedText> {};

// Only ParseError or a type derived from it passes; any other exception fails the row. The quotes
// in the message make blank texts visible.
TEST_P(DecimalRejected, ThrowsParseError) {
  EXPECT_THROW(ParseDecimal(GetParam().text), ParseError) << "'" << GetParam().text << "'";
}

// Too large is an error, whereas too small is accepted as zero in the table above. The dividing
// line is halfway between DBL_MAX and 2^1024, near 1.7976931348623158e308: a text ending in 57e308
// still rounds to DBL_MAX, and one ending in 59e308 lies beyond and throws.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalRejected,
                         ::testing::ValuesIn(std::vector<RejectedText>{
                             {"Empty", ""},
                             {"Space", " "},
                             {"MinusOnly", "-"},
                             {"PlusOnly", "+"},
                             {"PointOnly", "."},
                             {"SignAndPoint", "-."},
                             {"Overflow", "1e400"},
                             {"NegativeOverflow", "-1e400"},
                             {"JustBeyondLargest", "1.7976931348623159e308"},
                             {"HugeExponent", "1e99999999999999999999"},
                             {"TrailingLetter", "12a"},
                             {"ExponentWithoutDigits", "1e"},
                             {"ExponentSignWithoutDigits", "1e+"},
                             {"ExponentOnly", "e5"},
                             {"PointAndExponentOnly", ".e5"},
                             {"TwoPoints", "1.2.3"},
                             {"DoublePoint", "1..2"},
                             {"TwoSigns", "--1"},
                             {"MixedSigns", "+-1"},
                             {"SpaceAfterSign", "- 1"},
                             {"SpaceInside", "1 2"},
                             {"Infinity", "inf"},
                             {"InfinityUpper", "INF"},
                             {"InfinityWord", "infinity"},
                             {"NotANumber", "nan"},
                             {"Hexadecimal", "0x1A"},
                             {"DollarHexadecimal", "$1A"},
                             {"Comma", "1,5"},
                             {"LeadingTab", "\t1"},
                             {"TrailingTab", "1\t"},
                             {"TrailingNewline", "1\n"},
                             {"FractionalExponent", "1e5.5"},
                             {"Underscore", "1_000"},
                             {"FullWidthDigitCp936", "\xA3\xB1"},
                             {"NulInside", std::string("1\0"
                                                       "2",
                                                       3)},
                         }),
                         test::RowName());

struct IntegerCase : test::NamedRow {
  std::string text;
  // Spans the whole 32-bit range, and the rows reach both of its ends in decimal and in
  // hexadecimal.
  std::int32_t expected;
};

class IntegerAccepted : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerAccepted, GivesValue) {
  const IntegerCase& c = GetParam();
  std::int32_t value = 0;
  // Fatal for the same reason as in the decimal test: the initial 0 must not pass for a parsed
  // zero.
  ASSERT_NO_THROW(value = ParseInteger(c.text)) << "'" << c.text << "'";
  EXPECT_EQ(value, c.expected);
}

// The sign comes before the prefix, so "-0x10" is -16. A leading zero alone does not mean octal:
// "060" is 60. The range is judged by value and not by length, which lets long runs of leading
// zeros through in both bases.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerAccepted,
                         ::testing::ValuesIn(std::vector<IntegerCase>{
                             {"Zero", "0", 0},
                             {"NegativeZero", "-0", 0},
                             {"Fifty", "50", 50},
                             {"LeadingZeroIsDecimal", "060", 60},
                             {"PlusSign", "+5", 5},
                             {"LeadingSpace", " 7", 7},
                             {"LeadingSpacesAndSign", "   -7", -7},
                             {"Largest", "2147483647", INT32_MAX},
                             {"Smallest", "-2147483648", INT32_MIN},
                             {"LongLeadingZeros", "0000000000002147483647", INT32_MAX},
                             {"HexZeroX", "0x1A", 26},
                             {"HexZeroUpperX", "0X1a", 26},
                             {"HexDollar", "$1A", 26},
                             {"HexX", "x1A", 26},
                             {"HexUpperX", "X1a", 26},
                             {"NegativeHex", "-0x10", -16},
                             {"PlusDollarHex", "+$10", 16},
                             {"HexLargest", "$7FFFFFFF", INT32_MAX},
                             {"HexSmallest", "-$80000000", INT32_MIN},
                             {"HexLeadingZeros", "$0000000000FF", 255},
                             {"ZeroAlone", "00", 0},
                         }),
                         test::RowName());

// Uses the same row type as DecimalRejected but is a suite of its own, because several texts
// refused here, such as "7 " and "1e3", are valid decimals.
class IntegerRejected : public ::testing::TestWithParam<RejectedText> {};

TEST_P(IntegerRejected, ThrowsParseError) {
  EXPECT_THROW(ParseInteger(GetParam().text), ParseError) << "'" << GetParam().text << "'";
}

// Hexadecimal digits give a magnitude and not a bit pattern: "$FFFFFFFF" is 4294967295, too large,
// and never -1. The limit depends on the sign, so "$80000000" is refused while "-$80000000" is
// INT32_MIN. Both exponent rows fail because an integer takes no exponent at all, whatever its
// size.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerRejected,
                         ::testing::ValuesIn(std::vector<RejectedText>{
                             {"Empty", ""},
                             {"Space", " "},
                             {"MinusOnly", "-"},
                             {"PlusOnly", "+"},
                             {"PointOnly", "."},
                             {"Exponent", "1e400"},
                             {"SmallExponent", "1e3"},
                             {"TrailingSpace", "7 "},
                             {"JustAboveLargest", "2147483648"},
                             {"JustBelowSmallest", "-2147483649"},
                             {"FarAboveRange", "99999999999999999999"},
                             {"TrailingLetter", "12a"},
                             {"ZeroXWithoutDigits", "0x"},
                             {"DollarWithoutDigits", "$"},
                             {"XWithoutDigits", "x"},
                             {"Fraction", "1.5"},
                             {"HexBitPatternNotNegative", "$FFFFFFFF"},
                             {"HexJustAboveLargest", "$80000000"},
                             {"HexJustBelowSmallest", "-$80000001"},
                             {"SpaceAfterSign", "- 7"},
                             {"TwoSigns", "--7"},
                             {"SignAfterPrefix", "$-1"},
                             {"SignAfterZeroX", "0x-1"},
                             {"LeadingTab", "\t7"},
                             {"DollarInside", "0$1"},
                             {"BinaryPrefix", "0b1"},
                             {"NotHexDigit", "$G"},
                             {"HexDigitInDecimal", "1A"},
                             {"FullWidthDigitCp936", "\xA3\xB1"},
                         }),
                         test::RowName());

}  // namespace
}  // namespace zorvalin
