// The base amount dialog's rules for typed figures: the verdict, the parsed
// figures and the dialog's message texts.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "bases/BaseInputRules.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using V = BaseInputVerdict;

// The verdict is for the pair together, so one bad figure refuses both texts.
struct BothCase : test::NamedRow {
  std::string divorceText;
  std::string personalityText;
  BaseInputVerdict verdict;
  BaseAmounts bases;  // when accepted
};

// The rows pin the order of the checks: a blank text in either place is told first, then a text
// that does not parse, then the divorce range of 50 to 300, then the personality range of 100 to
// 500. So "abc" with " " is Blank, "40" with "abc" is NotAnInteger, and "40" with "600" tells only
// the divorce figure. Leading spaces, a plus sign and hexadecimal pass ("$3C" is 60), while a
// trailing space does not.
const BothCase kBoth[] = {
    {"Defaults", "50", "100", V::Accepted, {50, 100}},
    {"UpperBounds", "300", "500", V::Accepted, {300, 500}},
    {"LeadingSpacesPass", "   60", " 120", V::Accepted, {60, 120}},
    {"LeadingZero", "060", "100", V::Accepted, {60, 100}},
    {"HexadecimalAsTheParseTakesIt", "$3C", "0x64", V::Accepted, {60, 100}},
    {"PlusSign", "+50", "+100", V::Accepted, {50, 100}},
    {"DivorceEmpty", "", "100", V::Blank, {}},
    {"DivorceOnlySpacesAndTab", "  \t", "100", V::Blank, {}},
    {"PersonalityEmpty", "50", "", V::Blank, {}},
    {"BlankBeforeNotAnInteger", "abc", " ", V::Blank, {}},
    {"Letters", "abc", "100", V::NotAnInteger, {}},
    {"DecimalFigure", "100.5", "100", V::NotAnInteger, {}},
    {"TrailingSpace", "60 ", "100", V::NotAnInteger, {}},
    {"PersonalityLetters", "50", "1o0", V::NotAnInteger, {}},
    {"ParseBeforeRange", "40", "abc", V::NotAnInteger, {}},
    {"BeyondInt32", "2147483648", "100", V::NotAnInteger, {}},
    {"DivorceBelow", "49", "100", V::DivorceOutOfRange, {}},
    {"DivorceAbove", "301", "100", V::DivorceOutOfRange, {}},
    {"DivorceNegative", "-50", "100", V::DivorceOutOfRange, {}},
    {"PersonalityBelow", "50", "99", V::PersonalityOutOfRange, {}},
    {"PersonalityAbove", "300", "501", V::PersonalityOutOfRange, {}},
    {"BothOutsideOnlyDivorceTold", "40", "600", V::DivorceOutOfRange, {}},
};

class BaseInputTest : public ::testing::TestWithParam<BothCase> {};

TEST_P(BaseInputTest, GivesTheDialogsVerdict) {
  const BaseInputCheck check = CheckBaseInput(Text(GetParam().divorceText), Text(GetParam().personalityText));
  EXPECT_EQ(check.verdict, GetParam().verdict);
  // A refused pair's bases are not looked at, so CheckBaseInput may leave anything in them.
  if (GetParam().verdict == V::Accepted) {
    EXPECT_EQ(check.bases.divorceBase, GetParam().bases.divorceBase);
    EXPECT_EQ(check.bases.personalityBase, GetParam().bases.personalityBase);
  }
}

INSTANTIATE_TEST_SUITE_P(Figures, BaseInputTest, ::testing::ValuesIn(kBoth), test::RowName());

struct OneCase : test::NamedRow {
  BaseKind kind;
  std::string text;
  BaseInputVerdict verdict;
  // Unlike the pair's figures this is compared in every row, so a refused text must give 0.
  std::int32_t base;
};

// The kind picks the range: 500 passes as a personality figure and is refused as a divorce one,
// and 50 the other way round. The bounds themselves are accepted; 49, 301, 99 and 501 lie just
// outside them.
const OneCase kOne[] = {
    {"DivorceLowerBound", BaseKind::Divorce, "50", V::Accepted, 50},
    {"DivorceUpperBound", BaseKind::Divorce, "300", V::Accepted, 300},
    {"DivorceBelow", BaseKind::Divorce, "49", V::DivorceOutOfRange, 0},
    {"DivorceAbove", BaseKind::Divorce, "301", V::DivorceOutOfRange, 0},
    {"DivorceFigureOfPersonalityRange", BaseKind::Divorce, "500", V::DivorceOutOfRange, 0},
    {"PersonalityLowerBound", BaseKind::Personality, "100", V::Accepted, 100},
    {"PersonalityUpperBound", BaseKind::Personality, "500", V::Accepted, 500},
    {"PersonalityBelow", BaseKind::Personality, "99", V::PersonalityOutOfRange, 0},
    {"PersonalityAbove", BaseKind::Personality, "501", V::PersonalityOutOfRange, 0},
    {"PersonalityFigureOfDivorceRange", BaseKind::Personality, "50", V::PersonalityOutOfRange, 0},
    {"Empty", BaseKind::Divorce, "", V::Blank, 0},
    {"Spaces", BaseKind::Personality, "   ", V::Blank, 0},
    {"Letters", BaseKind::Personality, "abc", V::NotAnInteger, 0},
    {"TrailingSpace", BaseKind::Divorce, "60 ", V::NotAnInteger, 0},
    {"LeadingSpaces", BaseKind::Divorce, "  60", V::Accepted, 60},
};

class OneBaseInputTest : public ::testing::TestWithParam<OneCase> {};

TEST_P(OneBaseInputTest, GivesTheDialogsVerdict) {
  const OneBaseCheck check = CheckOneBaseInput(GetParam().kind, Text(GetParam().text));
  EXPECT_EQ(check.verdict, GetParam().verdict);
  EXPECT_EQ(check.base, GetParam().base);
}

// Both suites carry the prefix Figures and share row names such as DivorceBelow. They do not
// clash, because the fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Figures, OneBaseInputTest, ::testing::ValuesIn(kOne), test::RowName());

// The expected texts are written as byte escapes so that the comparison does not depend on the
// encoding of the source. The readable text stands above each one, so a change of wording has to
// be made in both places.
TEST(BaseInputMessage, IsTheDialogsTextInCodePage936) {
  // 出错，请确认输入的是小写数字。操作被退回。
  EXPECT_EQ(BaseInputMessage(V::NotAnInteger),
            "\xB3\xF6\xB4\xED\xA3\xAC\xC7\xEB\xC8\xB7\xC8\xCF\xCA\xE4\xC8\xEB\xB5\xC4\xCA\xC7"
            "\xD0\xA1\xD0\xB4\xCA\xFD\xD7\xD6\xA1\xA3\xB2\xD9\xD7\xF7\xB1\xBB\xCD\xCB\xBB\xD8\xA1\xA3");
  // 离婚案件收费基数设定高于或低于法定数，操作被退回。
  EXPECT_EQ(BaseInputMessage(V::DivorceOutOfRange),
            "\xC0\xEB\xBB\xE9\xB0\xB8\xBC\xFE\xCA\xD5\xB7\xD1\xBB\xF9\xCA\xFD\xC9\xE8\xB6\xA8"
            "\xB8\xDF\xD3\xDA\xBB\xF2\xB5\xCD\xD3\xDA\xB7\xA8\xB6\xA8\xCA\xFD\xA3\xAC"
            "\xB2\xD9\xD7\xF7\xB1\xBB\xCD\xCB\xBB\xD8\xA1\xA3");
  // 人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。
  EXPECT_EQ(BaseInputMessage(V::PersonalityOutOfRange),
            "\xC8\xCB\xB8\xF1\xC8\xA8\xC7\xD6\xC8\xA8\xB0\xB8\xBC\xFE\xCA\xD5\xB7\xD1\xBB\xF9"
            "\xCA\xFD\xC9\xE8\xB6\xA8\xB8\xDF\xD3\xDA\xBB\xF2\xCD\xA3\xB5\xCD\xD3\xDA"
            "\xB7\xA8\xB6\xA8\xCA\xFD\xA3\xAC\xB2\xD9\xD7\xF7\xB1\xBB\xCD\xCB\xBB\xD8\xA1\xA3");
  // Neither verdict has a text of its own, so a caller that must tell of a blank figure needs its
  // own words.
  EXPECT_EQ(BaseInputMessage(V::Accepted), "");
  EXPECT_EQ(BaseInputMessage(V::Blank), "");
}

}  // namespace
}  // namespace zorvalin
