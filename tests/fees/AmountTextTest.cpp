// The amount texts byte for byte: the Chinese reading, the digit reading, the
// "0.00" figure and the choice between them. Expected texts are written in
// UTF-8 and compared as code page 936 bytes.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "fees/AmountText.h"
#include "fees/ExactAmount.h"
#include "fees/FeeSchedules.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

// Compares the amount writers' output byte for byte with fixed texts. Doubles go through
// AmountToChineseText and PlainAmountText, digit strings through IntegerToChineseText, and whole
// counts of fen through FenResultText in its three styles. Chinese expectations are kept as UTF-8
// and converted by Cp936FromUtf8 just before comparison, while plain figures are ASCII and
// compared as they stand. The closing tests check that ResultText picks the form by display mode
// and that the numeral tables hold the expected characters.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Shows a code page 936 result readably in a failure message.
std::string Readable(const Text& text) {
  // The bytes shown come from a comparison that has just failed, so they may not convert. An
  // exception escaping here would replace the failure message with an unrelated error.
  try {
    return Utf8FromCp936(text);
  } catch (const TextConversionError&) {
    return "<not code page 936>";
  }
}

struct AmountCase : test::NamedRow {
  // Holds the double nearest to the literal, and the expected fen follow from that and from the
  // writer's own arithmetic, not from rounding the decimal on paper: 0.045 reads as four fen, yet
  // 0.015 reads as two. Take care when adding rows that sit on a half fen.
  double value;
  std::string expectedUtf8;
};

class AmountToChinese : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountToChinese, ReadsAmount) {
  const AmountCase& c = GetParam();
  const Text result = AmountToChineseText(c.value);
  EXPECT_EQ(result, Cp936FromUtf8(c.expectedUtf8)) << "got " << Readable(result);
}

// Whole amounts are read in full up to 999999999999999. From 1e15 the yuan part becomes the
// non-digit message, the same one IntegerToChineseText gives for "1E15", while 元 and the fraction
// are still written, so 1e15 + 0.5 ends in 五角. The sign rows agree with a plain comparison with
// zero: -0.001 keeps 负 although it rounds to zero, minus infinity has it too, and neither negative
// zero nor a NaN of either sign does.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AmountToChinese,
    ::testing::ValuesIn(std::vector<AmountCase>{
        {"Zero", 0, "零元"},
        {"BelowHalfFen", 0.004, "零元"},
        {"HalfFenRoundsUp", 0.005, "零元一分"},
        {"OneFen", 0.01, "零元一分"},
        {"FiveFen", 0.05, "零元五分"},
        {"OneJiao", 0.1, "零元一角"},
        {"OneJiaoWrittenWithZero", 0.10, "零元一角"},
        {"HalfYuan", 0.5, "零元五角"},
        {"OneYuan", 1, "一元"},
        {"OneYuanFiveFen", 1.05, "一元零五分"},
        {"OneYuanOneJiao", 1.10, "一元一角"},
        {"Ten", 10, "一十元"},
        {"Fifteen", 15, "一十五元"},
        {"Twenty", 20, "二十元"},
        {"Hundred", 100, "一百元"},
        {"HundredOne", 101, "一百零一元"},
        {"HundredTen", 110, "一百一十元"},
        {"Thousand", 1000, "一千元"},
        {"ThousandOne", 1001, "一千零一元"},
        {"ThousandTen", 1010, "一千零一十元"},
        {"ThirtyThreeHundred", 3300, "三千三百元"},
        {"TenThousand", 10000, "一万元"},
        {"TenThousandOne", 10001, "一万零一元"},
        {"TenThousandTen", 10010, "一万零一十元"},
        {"HundredThousand", 100000, "一十万元"},
        {"HundredThousandOne", 100001, "一十万零一元"},
        {"Million", 1000000, "一百万元"},
        {"MillionTen", 1000010, "一百万零一十元"},
        {"TenMillion", 10000000, "一千万元"},
        {"TenMillionThousand", 10001000, "一千万一千元"},
        {"HundredMillion", 100000000, "一亿元"},
        {"HundredMillionOne", 100000001, "一亿零一元"},
        {"HundredMillionThousand", 100001000, "一亿一千元"},
        {"HundredMillionTenThousand", 100010000, "一亿零一万元"},
        {"TenToTwelve", 1e12, "一万亿元"},
        {"WithJiaoAndFen", 12345.67, "一万二千三百四十五元六角七分"},
        {"MillionsWithJiaoAndFen", 1234567.89, "一百二十三万四千五百六十七元八角九分"},
        {"FifteenDigits", 123456789012345, "一百二十三万四千五百六十七亿八千九百零一万二千三百四十五元"},
        {"LargestPlain", 999999999999999, "九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九元"},
        {"TenToFifteen", 1e15, "输入含非数字字符!元"},
        {"TenToFifteenAndHalf", 1e15 + 0.5, "输入含非数字字符!元五角"},
        {"TenToTwentyFour", 1e24, "输入含非数字字符!元"},
        {"Negative", -5, "负五元"},
        // The exact arithmetic of the rounding and the digits.
        {"ExactProductsTruncate", 0.295, "零元二角九分"},
        {"JustBelowFiveFen", 0.045, "零元四分"},
        {"DoubleBelowHalfFen", 1.005, "一元"},
        {"FenCarriesIntoYuan", 0.995, "一元"},
        {"DoubleAboveHalfFen", 0.015, "零元二分"},
        // Choices for values the pages never pass.
        {"NegativeZero", -0.0, "零元"},
        {"NegativeBelowHalfFen", -0.001, "负零元"},
        {"NegativeWithFen", -1.05, "负一元零五分"},
        {"NotANumber", kNaN, "输入含非数字字符!元"},
        {"NegativeNotANumber", -kNaN, "输入含非数字字符!元"},
        {"Infinity", kInf, "输入含非数字字符!元"},
        {"NegativeInfinity", -kInf, "负输入含非数字字符!元"},
        {"LargestDouble", 1.7976931348623157e308, "输入含非数字字符!元"},
        {"SmallestSubnormal", 0x1p-1074, "零元"},
    }),
    test::RowName());

struct DigitsCase : test::NamedRow {
  // May contain any bytes. The row with a NUL passes an explicit length, because a string made
  // from the bare literal would end before it.
  std::string digits;
  std::string expectedUtf8;
};

class IntegerToChinese : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(IntegerToChinese, ReadsDigits) {
  const DigitsCase& c = GetParam();
  const Text result = IntegerToChineseText(c.digits);
  EXPECT_EQ(result, Cp936FromUtf8(c.expectedUtf8)) << "got " << Readable(result);
}

// Places are counted from the right over all characters, spaces included, so "1 0" puts the 1 in
// the hundreds and " 5 " reads as fifty. The length is judged before the content: 24 characters
// are the most, and 25 letters give the too-large message, not the non-digit one. A run of zeros
// inside a number gives one 零, as 20030405 shows, but zeros that close a group of four stay
// silent. Nine zeros reach the 亿 place and still write that unit.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, IntegerToChinese,
    ::testing::ValuesIn(std::vector<DigitsCase>{
        {"Empty", "", "零"},
        {"Zero", "0", "零"},
        {"Zeros", "000", "零"},
        {"Spaces", "   ", "零"},
        {"LeadingZeros", "0010", "零一十"},
        {"SpaceTakesPlace", "1 0", "一百"},
        {"TrailingLetter", "12a", "输入含非数字字符!"},
        {"SectionZeros", "20030405", "二千零三万零四百零五"},
        {"YiYi", "1" + std::string(16, '0'), "一亿亿"},
        {"TwentyFourCharacters", "1" + std::string(23, '0'), "一千万亿亿"},
        {"TwentyFourNines", std::string(24, '9'),
         "九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九"},
        {"TwentyFiveDigits", std::string(25, '1'), "数值过大!"},
        {"TwentyFiveLetters", std::string(25, 'a'), "数值过大!"},
        // More of the rules.
        {"ZerosAtEndOfSectionSilent", "1001000", "一百万一千"},
        {"EmptyWanSectionNoWan", "100000000", "一亿"},
        {"EmptyWanSectionThousand", "100001000", "一亿一千"},
        {"LeadingZeroAtYiPlace", "000000000", "亿"},
        {"LeadingZeroBeforeYi", "0100000000", "零一亿"},
        {"SpacesAroundDigits", " 5 ", "五十"},
        {"MinusSign", "-5", "输入含非数字字符!"},
        {"Point", "1.5", "输入含非数字字符!"},
        {"ExponentForm", "1E15", "输入含非数字字符!"},
        {"TwoByteCharacter", "1\xA3\xB1", "输入含非数字字符!"},
        {"NulByte", std::string("1\0", 2), "输入含非数字字符!"},
        {"SpaceAtWanPlaceWritesNoWan", "1 0000", "一十"},
    }),
    test::RowName());

struct PlainCase : test::NamedRow {
  double value;
  std::string expected;
};

class PlainAmount : public ::testing::TestWithParam<PlainCase> {};

// Needs no conversion, since digits, point, sign and the letters of the special values are the
// same bytes in ASCII and code page 936.
TEST_P(PlainAmount, TwoDecimals) { EXPECT_EQ(PlainAmountText(GetParam().value), GetParam().expected); }

// 0.125 is exact in binary, so its row shows that a true half goes up and not to the even digit.
// 2.675 is stored slightly below the half and goes down. A value of 1e18 appears in exponent form
// without decimals, and the infinities and NaN as upper-case words.
INSTANTIATE_TEST_SUITE_P(EdgeCases, PlainAmount,
                         ::testing::ValuesIn(std::vector<PlainCase>{
                             {"Zero", 0, "0.00"},
                             {"OneDecimal", 52.5, "52.50"},
                             {"Whole", 3300, "3300.00"},
                             {"EighthRoundsUp", 0.125, "0.13"},
                             {"DoubleBelowHalf", 2.675, "2.67"},
                             {"DoubleBelowHalfFen", 1.005, "1.00"},
                             {"FifteenThousandths", 0.015, "0.01"},
                             {"DoubleAboveHalfFen", 99.995, "100.00"},
                             {"ThreeDecimals", 1234567.891, "1234567.89"},
                             {"TenToEighteen", 1e18, "1E18"},
                             {"NotANumber", kNaN, "NAN"},
                             {"Infinity", kInf, "INF"},
                             {"NegativeInfinity", -kInf, "-INF"},
                             // Fees' doubles, written as doubles. The pages show a fee
                             // from its fen, which at an exact half fen is the one above
                             // (50.25 for the second, ShownFeeTest).
                             {"PropertyFee10001_40", PropertyCaseFee(10001.40), "50.04"},
                             {"PropertyFee10009_80_DoubleBelowItsHalfFen", PropertyCaseFee(10009.80),
                              "50.24"},
                             {"PaymentOrderFeeFirstBand", PaymentOrderFee(1000), "16.67"},
                             {"PreservationFeeNotCapped", PreservationFee(895999.99), "5000.00"},
                             {"LargestPropertyFee", PropertyCaseFee(99999999999), "500041800.00"},
                         }),
                         test::RowName());

// An exact total in fen (interest) in every text style, written from the
// integer: at sizes where a double holds no more fen, every digit stays.
struct FenCase : test::NamedRow {
  // A signed count, so one yuan is 100 and the last two digits are always jiao and fen.
  std::int64_t fen;
  std::string plain;
  std::string chineseUtf8;
  std::string billUtf8;
};

class FenTexts : public ::testing::TestWithParam<FenCase> {};

// One integer feeds all three styles, so a row also shows that they state the same amount.
TEST_P(FenTexts, EveryStyleFromTheInteger) {
  const FenCase& c = GetParam();
  EXPECT_EQ(FenResultText(c.fen, DisplayMode::Plain), c.plain);
  EXPECT_EQ(FenResultText(c.fen, DisplayMode::Chinese), Cp936FromUtf8(c.chineseUtf8));
  EXPECT_EQ(FenResultText(c.fen, DisplayMode::Bill), Cp936FromUtf8(c.billUtf8));
}

// The largest interest total: the largest principal (99999999999.00 yuan, the
// amount box's eleven places) at the largest rate (1000% a year) over the
// longest period (1601-01-01 to 9999-12-31, both days counted) in a year of
// 360 days, plus half a fen rounded up in each of at most as many segments
// as days.
constexpr std::int64_t kLargestPrincipalFen = 99'999'999'999'00;
// Subtracting two days leaves one of them out, hence the + 1 that counts both ends.
constexpr std::int64_t kLongestPeriodDays = (std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} -
                                             std::chrono::sys_days{std::chrono::year{1601} / 1 / 1})
                                                .count() +
                                            1;
// 1000% is a factor of 10, and adding 359 before dividing by 360 rounds up. The product is about
// 3.07e20, beyond 64 bits, so the cast to ExactInteger has to come before the multiplication; only
// the quotient, about 8.5e17, fits the final cast back.
constexpr std::int64_t kLargestInterestFen = static_cast<std::int64_t>(
    (static_cast<ExactInteger>(kLargestPrincipalFen) * 10 * kLongestPeriodDays + 359) / 360 +
    kLongestPeriodDays);
// These checks stop the build when the dates or the formula change. The LargestInterestTotal row
// spells the same figure out in three texts by hand, so those must change together with the second
// number.
static_assert(kLongestPeriodDays == 3'067'671);
static_assert(kLargestInterestFen == 852'130'833'327'879'696);

// Above 9,007,199,254,740,992 (two to the 53rd) a double can't hold every odd integer, so
// 11,007,397,260,163,899 fen comes out right only if it stays an integer throughout. Amounts of
// 1e15 yuan, refused as a double, are read in full here. The smallest count has no positive
// counterpart in 64 bits, so its sign can't be removed by negating it in that type.
INSTANTIATE_TEST_SUITE_P(
    Totals, FenTexts,
    ::testing::ValuesIn(std::vector<FenCase>{
        {"Zero", 0, "0.00", "零元", "人民币零元整"},
        {"OneFen", 1, "0.01", "零元一分", "人民币壹分"},
        {"TenToThirteenYuan", 1'000'000'000'000'000, "10000000000000.00", "一十万亿元", "人民币壹拾万亿元整"},
        // Through a double this read 一千六百三十九元 at its end.
        {"FifteenDigitsWithFen", 11'007'397'260'163'899, "110073972601638.99",
         "一百一十万零七百三十九亿七千二百六十万一千六百三十八元九角九分",
         "人民币壹佰壹拾万零柒佰叁拾玖亿柒仟贰佰陆拾万壹仟陆佰叁拾捌元玖角玖分"},
        {"TenToFifteenYuan", 100'000'000'000'000'000, "1000000000000000.00", "一千万亿元",
         "人民币壹仟万亿元整"},
        {"LargestInterestTotal", kLargestInterestFen, "8521308333278796.96",
         "八千五百二十一万三千零八十三亿三千三百二十七万八千七百九十六元九角六分",
         "人民币捌仟伍佰贰拾壹万叁仟零捌拾叁亿叁仟叁佰贰拾柒万捌仟柒佰玖拾陆元玖角陆分"},
        {"LargestCount", std::numeric_limits<std::int64_t>::max(), "92233720368547758.07",
         "九亿二千二百三十三万七千二百零三亿六千八百五十四万七千七百五十八元零七分",
         "人民币玖亿贰仟贰佰叁拾叁万柒仟贰佰零叁亿陆仟捌佰伍拾肆万柒仟柒佰伍拾捌元零柒分"},
        {"SmallestCount", std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08",
         "负九亿二千二百三十三万七千二百零三亿六千八百五十四万七千七百五十八元零八分",
         "人民币负玖亿贰仟贰佰叁拾叁万柒仟贰佰零叁亿陆仟捌佰伍拾肆万柒仟柒佰伍拾捌元零捌分"},
    }),
    test::RowName());

TEST(ResultText, ChoosesByDisplayMode) {
  // The same amount in two modes must come out as PlainAmountText and AmountToChineseText write
  // it; the bill mode has its own test beside the bill words.
  EXPECT_EQ(ResultText(3300, DisplayMode::Plain), "3300.00");
  EXPECT_EQ(ResultText(3300, DisplayMode::Chinese), Cp936FromUtf8("三千三百元"));
  // The value goes on unchanged: the two forms of 0.015 differ by a fen.
  EXPECT_EQ(ResultText(0.015, DisplayMode::Plain), "0.01");
  EXPECT_EQ(ResultText(0.015, DisplayMode::Chinese), Cp936FromUtf8("零元二分"));
}

TEST(NumeralTables, HoldTheEverydayNumerals) {
  const std::vector<std::string> digits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Ends the test on a wrong size, because the loop would otherwise index past the end of a
  // shorter table.
  ASSERT_EQ(NumeralDigitTable().size(), digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    EXPECT_EQ(NumeralDigitTable()[i], Cp936FromUtf8(digits[i])) << "digit " << i;
    // Each numeral is a single double-byte character, so a longer entry would mean extra text had
    // slipped in.
    EXPECT_EQ(NumeralDigitTable()[i].size(), 2u) << "digit " << i;
  }
  // The index is the place counted from the right: 4 is 万, 8 is 亿, and the pattern goes on to 亿
  // again at 16, which is why a 1 with sixteen zeros reads 一亿亿. The 24 entries match the 24
  // characters IntegerToChineseText accepts.
  const std::vector<std::string> units = {"",   "十", "百", "千", "万", "十", "百", "千",
                                          "亿", "十", "百", "千", "万", "十", "百", "千",
                                          "亿", "十", "百", "千", "万", "十", "百", "千"};
  ASSERT_EQ(NumeralUnitTable().size(), units.size());
  for (std::size_t place = 0; place < units.size(); ++place) {
    EXPECT_EQ(NumeralUnitTable()[place], Cp936FromUtf8(units[place])) << "place " << place;
  }
}

}  // namespace
}  // namespace zorvalin
