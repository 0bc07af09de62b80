// Decimals read and written exactly, for money and rates: no double between
// the typed text and the scaled integer, or back.

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"
#include "text/NumberParse.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

// Checks the conversion between decimal text and a scaled 64-bit integer in both directions. One
// row type feeds two parse suites, ParseFixedPoint for bare numbers and ParseAmount for money as
// people type it, and both compare the verdict as well as the integer. A third suite goes the
// other way and compares the text that FixedPointText gives for an integer. The suites share no
// mutable state, so a new case needs only a new row in the right table.
struct ParseCase : test::NamedRow {
  const char* text;
  // Decimals held by the scaled integer: with 2, the text 12.34 becomes 1234. It is also the most
  // decimals a text may need before it is refused.
  int places;
  // Inclusive limit in scaled units, not in whole ones: 10000 with two places means 100.00, so
  // "100.00" passes and "100.01" is TooLarge.
  std::int64_t largest;
  FixedPointVerdict verdict;
  std::int64_t scaled;
};

// Decimals are counted as written, so "1.000" is refused although its value would fit. An exponent
// shifts that count: "1.25E1" is 12.5 and gives 1250, while "1e-3" needs three places and is
// refused. The row of 26 nines is far beyond 64 bits, so the limit has to hold without the digits
// wrapping round to a small number.
const ParseCase kParseCases[] = {
    {{"Whole"}, "12", 2, 10000, FixedPointVerdict::Accepted, 1200},
    {{"TwoDecimals"}, " 12.34 ", 2, 10000, FixedPointVerdict::Accepted, 1234},
    {{"PointOnly"}, "12.", 2, 10000, FixedPointVerdict::Accepted, 1200},
    {{"LeadingPoint"}, ".5", 2, 10000, FixedPointVerdict::Accepted, 50},
    {{"Negative"}, "-0.05", 2, 10000, FixedPointVerdict::Accepted, -5},
    {{"AtTheLargest"}, "100.00", 2, 10000, FixedPointVerdict::Accepted, 10000},
    {{"JustAbove"}, "100.01", 2, 10000, FixedPointVerdict::TooLarge, 0},
    {{"LongDigitsDoNotOverflow"}, "99999999999999999999999999", 2, 10000, FixedPointVerdict::TooLarge, 0},
    {{"ThreeDecimals"}, "1.001", 2, 10000, FixedPointVerdict::TooManyPlaces, 0},
    {{"TrailingZeroCounts"}, "1.000", 2, 10000, FixedPointVerdict::TooManyPlaces, 0},
    {{"Blank"}, "   ", 2, 10000, FixedPointVerdict::Empty, 0},
    {{"SignOnly"}, "-", 2, 10000, FixedPointVerdict::NotANumber, 0},
    // An exponent moves the point exactly, as the fee boxes read one.
    {{"Exponent"}, "1e2", 2, 10000, FixedPointVerdict::Accepted, 10000},
    {{"ExponentWithPlaces"}, "1.25E1", 2, 10000, FixedPointVerdict::Accepted, 1250},
    {{"NegativeExponent"}, "125e-2", 2, 10000, FixedPointVerdict::Accepted, 125},
    {{"ExponentPastThePlaces"}, "1e-3", 2, 10000, FixedPointVerdict::TooManyPlaces, 0},
    {{"ExponentTooLarge"}, "1e99999", 2, 10000, FixedPointVerdict::TooLarge, 0},
    {{"ExponentWithoutDigits"}, "1e+", 2, 10000, FixedPointVerdict::NotANumber, 0},
    {{"ExponentAlone"}, "e2", 2, 10000, FixedPointVerdict::NotANumber, 0},
    // Code page 936's full-width digits and point read as the ASCII ones.
    {{"FullWidth"}, "\xA3\xB1\xA3\xB2\xA3\xAE\xA3\xB5", 2, 10000, FixedPointVerdict::Accepted, 1250},
    {{"TwoPoints"}, "1.2.3", 2, 10000, FixedPointVerdict::NotANumber, 0},
    {{"InnerSpace"}, "1 2", 2, 10000, FixedPointVerdict::NotANumber, 0},
    {{"Tab"}, "\t12", 2, 10000, FixedPointVerdict::NotANumber, 0},
};

// Kept apart from AmountParse although the rows have the same type, because an instantiated table
// runs through every TEST_P of its suite and would otherwise reach both parsers.
class FixedPointParse : public ::testing::TestWithParam<ParseCase> {};

// Amounts as people write them: what is plain is read, what is easily
// misread by a factor is refused by name.
const ParseCase kAmountCases[] = {
    {{"Plain"}, "100000", 2, 100000000, FixedPointVerdict::Accepted, 10000000},
    {{"TrailingYuan"}, "100000\xD4\xAA", 2, 100000000, FixedPointVerdict::Accepted, 10000000},
    {{"TrailingYuanAfterSpace"}, "12.5 \xD4\xAA ", 2, 100000000, FixedPointVerdict::Accepted, 1250},
    {{"FullWidthWithYuan"}, "\xA3\xB1\xA3\xB0\xD4\xAA", 2, 100000000, FixedPointVerdict::Accepted, 1000},
    {{"Exponent"}, "1e5", 2, 100000000, FixedPointVerdict::Accepted, 10000000},
    {{"TenThousand"}, "150\xCD\xF2", 2, 100000000, FixedPointVerdict::HasUnit, 0},  // 150万
    {{"TenThousandYuan"}, "150\xCD\xF2\xD4\xAA", 2, 100000000, FixedPointVerdict::HasUnit, 0},
    {{"Jiao"},
     "3\xD4\xAA"
     "5\xBD\xC7",
     2,
     100000000,
     FixedPointVerdict::HasUnit,
     0},  // 3元5角
    {{"Comma"}, "1,000.00", 2, 100000000, FixedPointVerdict::HasSeparator, 0},
    {{"FullWidthComma"},
     "1\xA3\xAC"
     "000",
     2,
     100000000,
     FixedPointVerdict::HasSeparator,
     0},
    {{"YuanSign"},
     "\xA3\xA4"
     "100000",
     2,
     100000000,
     FixedPointVerdict::HasCurrencySign,
     0},  // ￥
    {{"Dollar"}, "$100", 2, 100000000, FixedPointVerdict::HasCurrencySign, 0},
    {{"Rmb"}, "rmb100", 2, 100000000, FixedPointVerdict::HasCurrencySign, 0},
    {{"Renminbi"},
     "\xC8\xCB\xC3\xF1\xB1\xD2"
     "100",
     2,
     100000000,
     FixedPointVerdict::HasCurrencySign,
     0},
    {{"Letters"}, "abc", 2, 100000000, FixedPointVerdict::NotANumber, 0},
    {{"YuanAlone"}, "\xD4\xAA", 2, 100000000, FixedPointVerdict::Empty, 0},
    {{"TooManyPlacesWithYuan"}, "1.005\xD4\xAA", 2, 100000000, FixedPointVerdict::TooManyPlaces, 0},
};

// A closing yuan character is dropped before the number is judged, so on its own it leaves nothing
// and counts as Empty. Some literals in the rows are split after a hex escape because C++ would
// take a following digit into the escape.
class AmountParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AmountParse, Text) {
  const ParseCase& c = GetParam();
  const FixedPoint read = ParseAmount(c.text, c.places, c.largest);
  // A non-fatal check, so that a wrong verdict and a wrong integer both show in one run.
  EXPECT_EQ(read.verdict, c.verdict);
  EXPECT_EQ(read.scaled, c.scaled);
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountParse, ::testing::ValuesIn(kAmountCases), test::RowName());

TEST_P(FixedPointParse, Text) {
  const ParseCase& c = GetParam();
  const FixedPoint read = ParseFixedPoint(c.text, c.places, c.largest);
  EXPECT_EQ(read.verdict, c.verdict);
  EXPECT_EQ(read.scaled, c.scaled);  // 0 unless accepted
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedPointParse, ::testing::ValuesIn(kParseCases), test::RowName());

struct TextCase : test::NamedRow {
  std::int64_t scaled;
  // Where the point goes, counted from the right: 5 with two places is padded to "0.05".
  int places;
  // Trailing zeros are dropped only down to this many decimals. At eight places 500500000 is
  // 5.00500000 and becomes "5.005", while 300000000 stops at "3.00". With 0 the point goes too, so
  // 1500 at two places is "15".
  int minPlaces;
  const char* text;
};

// The INT64_MIN row matters because its magnitude does not fit a signed 64-bit integer: code that
// simply negated the value before writing digits would overflow.
const TextCase kTextCases[] = {
    {{"Fen"}, 12345, 2, 2, "123.45"},
    {{"FenBelowAYuan"}, 5, 2, 2, "0.05"},
    {{"NegativeFen"}, -5, 2, 2, "-0.05"},
    {{"Zero"}, 0, 2, 2, "0.00"},
    {{"RateTrailingZerosDropped"}, 500500000, 8, 2, "5.005"},
    {{"RateKeepsTwoPlaces"}, 300000000, 8, 2, "3.00"},
    {{"RateAllPlaces"}, 123456789, 8, 2, "1.23456789"},
    {{"NoDecimalsWanted"}, 1500, 2, 0, "15"},
    {{"Smallest"}, INT64_MIN, 2, 2, "-92233720368547758.08"},
};

class FixedPointWritten : public ::testing::TestWithParam<TextCase> {};

TEST_P(FixedPointWritten, Text) {
  const TextCase& c = GetParam();
  EXPECT_EQ(FixedPointText(c.scaled, c.places, c.minPlaces), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedPointWritten, ::testing::ValuesIn(kTextCases), test::RowName());

}  // namespace
}  // namespace zorvalin
