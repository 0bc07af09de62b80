// The bill words (票据大写) byte for byte: the worked examples of the bill
// rules, then one row for every place from 分 to 万亿 and for the zero
// patterns that decide where 零 and 整 go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/AmountText.h"
#include "fees/BillText.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

// Passes doubles to AmountToBillText and compares the result with the expected words byte for
// byte, after turning them from UTF-8 into code page 936. Three tables feed the one parameterised
// test, each under its own prefix: worked examples, single places, and patterns of zeros. The
// closing test reaches the same words through ResultText, to show that the bill mode selects them
// and that the Chinese mode still gives the everyday reading.
struct BillCase : test::NamedRow {
  double value;
  std::string expectedUtf8;
};

class BillWords : public ::testing::TestWithParam<BillCase> {};

TEST_P(BillWords, WritesAmount) {
  const BillCase& c = GetParam();
  EXPECT_EQ(AmountToBillText(c.value), Cp936FromUtf8(c.expectedUtf8));
}

// The rules' examples; where they allow two forms, the first is this program's.
INSTANTIATE_TEST_SUITE_P(RulesExamples, BillWords,
                         ::testing::ValuesIn(std::vector<BillCase>{
                             {"ZeroInside", 1409.50, "人民币壹仟肆佰零玖元伍角"},
                             {"ZerosInARowTakeOne", 6007.14, "人民币陆仟零柒元壹角肆分"},
                             {"ZeroAtYuanDigit", 1680.32, "人民币壹仟陆佰捌拾元零叁角贰分"},
                             {"ZerosEndingAtWanAndYuan", 107000.53, "人民币壹拾万柒仟元零伍角叁分"},
                             {"JiaoZeroFenNot", 16409.02, "人民币壹万陆仟肆佰零玖元零贰分"},
                             {"JiaoZeroFenNotSmall", 325.04, "人民币叁佰贰拾伍元零肆分"},
                             {"EveryDigit", 12345.67, "人民币壹万贰仟叁佰肆拾伍元陆角柒分"},
                         }),
                         test::RowName());

// A single 1 moves through the places from fen to 1e12, so a wrong unit shows up in exactly one
// row. Amounts ending at the yuan take 整, while those with jiao or fen take none, and ten is
// written 壹拾 with its leading digit. The last two rows fill many places at once.
INSTANTIATE_TEST_SUITE_P(
    EveryPlace, BillWords,
    ::testing::ValuesIn(std::vector<BillCase>{
        {"Fen", 0.01, "人民币壹分"},
        {"Jiao", 0.1, "人民币壹角"},
        {"JiaoFen", 0.11, "人民币壹角壹分"},
        {"Yuan", 1, "人民币壹元整"},
        {"Shi", 10, "人民币壹拾元整"},
        {"Bai", 100, "人民币壹佰元整"},
        {"Qian", 1000, "人民币壹仟元整"},
        {"Wan", 1e4, "人民币壹万元整"},
        {"ShiWan", 1e5, "人民币壹拾万元整"},
        {"BaiWan", 1e6, "人民币壹佰万元整"},
        {"QianWan", 1e7, "人民币壹仟万元整"},
        {"Yi", 1e8, "人民币壹亿元整"},
        {"ShiYi", 1e9, "人民币壹拾亿元整"},
        {"BaiYi", 1e10, "人民币壹佰亿元整"},
        {"QianYi", 1e11, "人民币壹仟亿元整"},
        {"WanYi", 1e12, "人民币壹万亿元整"},
        {"AllPlaces", 123456789012.34, "人民币壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰元叁角肆分"},
        {"AllNines", 99999999999.99, "人民币玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    }),
    test::RowName());

// A zero yuan digit puts 零 before the jiao: 10.5 has it and 11.5 does not. Zero jiao before fen
// does the same, but 10.05, with both zeros, still takes only one. Below one yuan there is neither
// 元 nor 零, so 0.05 is just 伍分. Zeros closing the 万 group are silent before a filled thousands
// place, as in 1001000, yet 1000010 needs 零. A yuan part of more than 24 digits puts the too-large
// message between 人民币 and 元整.
INSTANTIATE_TEST_SUITE_P(ZeroPatterns, BillWords,
                         ::testing::ValuesIn(std::vector<BillCase>{
                             {"Zero", 0, "人民币零元整"},
                             {"BelowHalfFen", 0.004, "人民币零元整"},
                             {"HalfFenRoundsUp", 0.005, "人民币壹分"},
                             {"FenCarriesIntoYuan", 0.995, "人民币壹元整"},
                             {"DoubleBelowHalfFen", 1.005, "人民币壹元整"},
                             {"FenAlone", 0.05, "人民币伍分"},
                             {"JiaoAlone", 0.5, "人民币伍角"},
                             {"YuanFen", 1.05, "人民币壹元零伍分"},
                             {"YuanZeroJiao", 10.5, "人民币壹拾元零伍角"},
                             {"YuanZeroJiaoZeroFen", 10.05, "人民币壹拾元零伍分"},
                             {"YuanZeroJiaoFen", 10.55, "人民币壹拾元零伍角伍分"},
                             {"YuanDigitJiao", 11.5, "人民币壹拾壹元伍角"},
                             {"TensZero", 101, "人民币壹佰零壹元整"},
                             {"TwoZerosInside", 1001, "人民币壹仟零壹元整"},
                             {"HundredsZero", 1010, "人民币壹仟零壹拾元整"},
                             {"ZerosAtEnd", 1100, "人民币壹仟壹佰元整"},
                             {"ThreeZerosInside", 10001, "人民币壹万零壹元整"},
                             {"ZerosAfterWan", 10010, "人民币壹万零壹拾元整"},
                             {"ThousandsZero", 10100, "人民币壹万零壹佰元整"},
                             {"WanThenQian", 11000, "人民币壹万壹仟元整"},
                             {"ZerosAcrossWan", 100001, "人民币壹拾万零壹元整"},
                             {"ZerosEndAtWan", 1001000, "人民币壹佰万壹仟元整"},
                             {"ZerosEndBelowWan", 1000010, "人民币壹佰万零壹拾元整"},
                             {"ZerosFillWanSection", 10001000, "人民币壹仟万壹仟元整"},
                             {"ZerosAcrossYi", 100000001, "人民币壹亿零壹元整"},
                             {"EmptyWanSection", 100001000, "人民币壹亿壹仟元整"},
                             {"ZerosEndAtWanAfterYi", 100010000, "人民币壹亿零壹万元整"},
                             {"ZerosInEachSection", 20030405, "人民币贰仟零叁万零肆佰零伍元整"},
                             {"ZerosEndAtYuanAfterWan", 3000000.3, "人民币叁佰万元零叁角"},
                             {"ZerosEndAtYuanAfterYi", 1000000000.1, "人民币壹拾亿元零壹角"},
                             {"Negative", -5, "人民币负伍元整"},
                             {"MoreThan24Digits", 1e25, "人民币数值过大!元整"},
                         }),
                         test::RowName());

// The fee pages' third item writes the bill words; the first two stay.
TEST(ResultTextBill, ThirdModeWritesBillWords) {
  EXPECT_EQ(ResultText(3300, DisplayMode::Bill), Cp936FromUtf8("人民币叁仟叁佰元整"));
  // Rounds as the Chinese reading does, to two fen, where the plain figure for the same double is
  // 0.01.
  EXPECT_EQ(ResultText(0.015, DisplayMode::Bill), Cp936FromUtf8("人民币贰分"));
  EXPECT_EQ(ResultText(3300, DisplayMode::Chinese), Cp936FromUtf8("三千三百元"));
}

}  // namespace
}  // namespace zorvalin
