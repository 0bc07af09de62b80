// The amount boxes' rules: which typed texts the fee pages compute with, and
// the amount they compute with, bit for bit.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "fees/TypedAmount.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

using V = AmountVerdict;

// One typed text and what reading it must give; the text is kept in UTF-8 and converted to code
// page 936 only inside the test.
struct TypedCase : test::NamedRow {
  std::string typedUtf8;
  AmountVerdict verdict;
  double amount;  // when accepted
};

// The limit is eleven bytes, counted before spaces are dropped and before the text is parsed: a
// space and eleven digits are TooLong, while nine digits and 元 (9 + 2 bytes) pass the length and
// fail as NotANumber. Overflow (1e400) is NotANumber, but underflow (1e-400) counts as zero, so
// NotPositive.
const TypedCase kCases[] = {
    {"Whole", "150000", V::Accepted, 150000.0},
    {"BelowOneYuan", "0.5", V::Accepted, 0.5},
    {"TenthIsNearestDouble", "0.1", V::Accepted, 0x1.999999999999ap-4},
    {"SpacesAround", " 5 ", V::Accepted, 5.0},
    {"PlusSign", "+5", V::Accepted, 5.0},
    {"Exponent", "1e3", V::Accepted, 1000.0},
    {"ElevenPlaces", "99999999999", V::Accepted, 99999999999.0},
    {"TwelvePlaces", "999999999999", V::TooLong, 0.0},
    {"TwelveWithLeadingSpace", " 99999999999", V::TooLong, 0.0},
    {"NineDigitsAndYuanFillElevenBytes", "123456789元", V::NotANumber, 0.0},
    {"TenDigitsAndYuanAreTwelveBytes", "1234567890元", V::TooLong, 0.0},
    {"SixChineseCharactersAreTwelveBytes", "一二三四五六", V::TooLong, 0.0},
    {"Empty", "", V::Empty, 0.0},
    {"Letters", "abc", V::NotANumber, 0.0},
    {"TrailingLetter", "12a", V::NotANumber, 0.0},
    {"Grouping", "1,000", V::NotANumber, 0.0},
    {"PointAlone", ".", V::NotANumber, 0.0},
    {"SignAlone", "-", V::NotANumber, 0.0},
    {"LeadingTab", "\t5", V::NotANumber, 0.0},
    {"FullWidthDigit", "５", V::NotANumber, 0.0},
    {"NotANumberWord", "nan", V::NotANumber, 0.0},
    {"Infinity", "inf", V::NotANumber, 0.0},
    {"BeyondDouble", "1e400", V::NotANumber, 0.0},
    {"Zero", "0", V::NotPositive, 0.0},
    {"ZeroWithDecimals", "0.00", V::NotPositive, 0.0},
    {"NegativeZero", "-0", V::NotPositive, 0.0},
    {"Negative", "-5", V::NotPositive, 0.0},
    {"BelowTheSmallestDouble", "1e-400", V::NotPositive, 0.0},
};

class TypedAmountTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAmountTest, ReadsAsTheFeePagesDo) {
  // Converting first matters to the byte count: 元 takes three bytes in UTF-8 but two in code page
  // 936, so 123456789元 would be twelve bytes unconverted.
  const TypedAmount read = ReadTypedAmount(Cp936FromUtf8(GetParam().typedUtf8));
  EXPECT_EQ(read.verdict, GetParam().verdict);
  // The 0.0 in a refused row is a filler and is not compared.
  if (GetParam().verdict == V::Accepted) {
    // Exact equality, with no tolerance; hexfloat shows a difference in the last bit.
    EXPECT_EQ(read.amount, GetParam().amount) << std::hexfloat << read.amount;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedAmountTest, ::testing::ValuesIn(kCases), test::RowName());

}  // namespace
}  // namespace zorvalin
