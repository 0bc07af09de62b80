// The list of the other fee kinds, checked twice against the Measures: byte
// for byte against a table written from their text, and each row's rule words
// and figures against the item its citation names in the Measures' text as
// the program ships it (the reference page's text).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/FeeSchedules.h"
#include "fees/OtherFeeKinds.h"
#include "fees/OtherFeeSchedules.h"
#include "tests/fees/MeasuresText.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

using test::MeasuresParagraphs;
using test::MeasuresYuan;

// One expected row, in UTF-8. The group is an index into both kHeadings and OtherFeeGroups(). The
// bounds are in yuan: equal for a fixed fee, lowest below highest for a range, both 0 for a
// computed fee, whose row alone names the amount it is computed from.
struct ExpectedKind {
  std::size_t group;
  const char* citation;
  const char* rule;
  FeeFigure figure;
  std::int32_t lowest;
  std::int32_t highest;
  const char* figureText;
  const char* amountName;
};

constexpr FeeFigure kFixed = FeeFigure::Fixed;
constexpr FeeFigure kRange = FeeFigure::Range;
constexpr FeeFigure kComputed = FeeFigure::Computed;

const char* const kHeadings[] = {"案件受理费（第十三条）", "申请费（第十四条）"};

// Written from Articles 13 and 14, in the order of their items.
const std::vector<ExpectedKind> kExpectedKinds = {
    {0, "第十三条（二）3", "其他非财产案件", kRange, 50, 100, "50元至100元", ""},
    {0, "第十三条（三）", "知识产权民事案件，没有争议金额或者价额的", kRange, 500, 1000, "500元至1000元", ""},
    {0, "第十三条（三）", "知识产权民事案件，有争议金额或者价额的", kComputed, 0, 0, "按财产案件受理费标准",
     "争议金额或者价额"},
    {0, "第十三条（四）", "劳动争议案件", kFixed, 10, 10, "10元", ""},
    {0, "第十三条（五）1", "商标、专利、海事行政案件", kFixed, 100, 100, "100元", ""},
    {0, "第十三条（五）2", "其他行政案件", kFixed, 50, 50, "50元", ""},
    {0, "第十三条（六）", "当事人提出案件管辖权异议，异议不成立的", kRange, 50, 100, "50元至100元", ""},
    {1, "第十四条（一）1", "申请执行，没有执行金额或者价额的", kRange, 50, 500, "50元至500元", ""},
    {1, "第十四条（四）", "申请公示催告", kFixed, 100, 100, "100元", ""},
    {1, "第十四条（五）", "申请撤销仲裁裁决或者认定仲裁协议效力", kFixed, 400, 400, "400元", ""},
    {1, "第十四条（六）", "破产案件，依据破产财产总额计算", kComputed, 0, 0,
     "按财产案件受理费标准减半，最高30万元", "破产财产总额"},
    {1, "第十四条（七）1", "申请设立海事赔偿责任限制基金", kRange, 1000, 10000, "1000元至10000元", ""},
    {1, "第十四条（七）2", "申请海事强制令", kRange, 1000, 5000, "1000元至5000元", ""},
    {1, "第十四条（七）3", "申请船舶优先权催告", kRange, 1000, 5000, "1000元至5000元", ""},
    {1, "第十四条（七）4", "申请海事债权登记", kFixed, 1000, 1000, "1000元", ""},
    {1, "第十四条（七）5", "申请共同海损理算", kFixed, 1000, 1000, "1000元", ""},
};

// The list holds its texts in code page 936, so failure messages turn them back into UTF-8.
std::string Readable(const Text& text) { return Utf8FromCp936(text); }

// Rows are matched by position, not by citation: row runs on across both groups, so the table must
// keep the list's order. One kind inserted or left out in the middle makes the rows after it fail
// too.
TEST(OtherFeeKinds, MatchTheTableWrittenFromTheMeasures) {
  const std::vector<OtherFeeGroup>& groups = OtherFeeGroups();
  // Fatal, because g indexes kHeadings below, which has two entries.
  ASSERT_EQ(groups.size(), 2u);
  std::size_t row = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].heading, Cp936FromUtf8(kHeadings[g])) << Readable(groups[g].heading);
    for (const OtherFeeKind& kind : groups[g].kinds) {
      // Stops the test before a surplus kind would read past the end of the table.
      ASSERT_LT(row, kExpectedKinds.size()) << "more kinds than the Measures have";
      const ExpectedKind& want = kExpectedKinds[row++];
      SCOPED_TRACE(std::string(want.citation) + " " + want.rule);
      EXPECT_EQ(g, want.group);
      EXPECT_EQ(kind.citation, Cp936FromUtf8(want.citation)) << Readable(kind.citation);
      EXPECT_EQ(kind.rule, Cp936FromUtf8(want.rule)) << Readable(kind.rule);
      EXPECT_EQ(kind.figure, want.figure);
      EXPECT_EQ(kind.lowest, want.lowest);
      EXPECT_EQ(kind.highest, want.highest);
      EXPECT_EQ(kind.figureText, Cp936FromUtf8(want.figureText)) << Readable(kind.figureText);
      EXPECT_EQ(kind.amountName, Cp936FromUtf8(want.amountName)) << Readable(kind.amountName);
      // Only a computed kind computes; a range never yields one figure.
      EXPECT_EQ(kind.fee != nullptr, want.figure == kComputed);
    }
  }
  // The loops end quietly when the list is shorter than the table; this count is what notices it.
  EXPECT_EQ(row, kExpectedKinds.size()) << "kinds missing";
}

// Checks that the function held in each computed row is the right one, by comparing it with the
// schedule called directly. The comparison is exact, with no tolerance for a last-bit difference.
TEST(OtherFeeKinds, ComputedKindsComputeTheirFees) {
  const std::vector<OtherFeeGroup>& groups = OtherFeeGroups();
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_GE(groups[0].kinds.size(), 3u);
  ASSERT_GE(groups[1].kinds.size(), 4u);
  // Picked by position: the third kind of the first group and the fourth of the second, as in
  // kExpectedKinds. A kind added before either one means changing these indices and the size
  // checks above.
  const OtherFeeKind& intellectualProperty = groups[0].kinds[2];
  const OtherFeeKind& bankruptcy = groups[1].kinds[3];
  ASSERT_NE(intellectualProperty.fee, nullptr);
  ASSERT_NE(bankruptcy.fee, nullptr);
  // The last two amounts lie above 111640000, where the bankruptcy cap acts, so both its halved
  // and its capped results are compared.
  for (const double amount : {0.01, 10001.40, 150000.0, 111640000.01, 99999999999.0}) {
    EXPECT_EQ(intellectualProperty.fee(amount), PropertyCaseFee(amount)) << amount;
    EXPECT_EQ(bankruptcy.fee(amount), BankruptcyFee(amount)) << amount;
  }
}

// The words of the item a citation such as "第十三条（二）3" names: the item's
// paragraph, followed by its numbered sub-item's paragraph when it names one.
// Empty when the text has no such item.
std::string CitedWords(const std::vector<std::string>& paragraphs, const std::string& citation) {
  const test::CitedItem item = test::FindCitedItem(paragraphs, citation);
  if (item.paragraphs.empty()) return "";
  if (item.subItem.empty()) return item.paragraphs.front();
  const std::string subItem = test::SubItemParagraph(item);
  // A sub-item that is not found gives no words at all, not the item's opening alone, so the
  // caller reports a bad citation instead of searching the wrong text.
  return subItem.empty() ? "" : item.paragraphs.front() + subItem;
}

// Tells a whole figure from the start of a longer one: "每件交纳50元" also occurs in "每件交纳50元至100元",
// but there "至" follows it, so it does not count. The search goes on past such a place, as a later
// one may still end with "。" or "；".
bool ContainsEndingSentence(const std::string& words, const std::string& phrase) {
  for (std::size_t at = words.find(phrase); at != std::string::npos; at = words.find(phrase, at + 1)) {
    const std::string rest = words.substr(at + phrase.size());
    if (rest.starts_with("。") || rest.starts_with("；")) return true;
  }
  return false;
}

TEST(OtherFeeKinds, RuleWordsAndFiguresStandInTheCitedItem) {
  const std::vector<std::string> paragraphs = MeasuresParagraphs();
  // An unreadable file gives an empty list; stopping here names the path once instead of failing
  // for each kind in turn.
  ASSERT_GT(paragraphs.size(), 100u) << "Measures' text not read from " << ZORVALIN_MEASURES_TEXT;
  for (const OtherFeeGroup& group : OtherFeeGroups()) {
    for (const OtherFeeKind& kind : group.kinds) {
      const std::string citation = Utf8FromCp936(kind.citation);
      const std::string rule = Utf8FromCp936(kind.rule);
      SCOPED_TRACE(citation + " " + rule);
      const std::string words = CitedWords(paragraphs, citation);
      if (words.empty()) {
        ADD_FAILURE() << "the Measures have no such item";
        continue;
      }

      // Every clause of the rule is the Measures' own wording in that item.
      std::size_t from = 0;
      const std::string comma = "，";
      // The last clause sets to to the rule's size, so from then lands beyond it by the comma's
      // length and the loop ends. "破产案件，依据破产财产总额计算" is searched as two clauses, which may stand
      // apart in the item.
      while (from <= rule.size()) {
        std::size_t to = rule.find(comma, from);
        if (to == std::string::npos) to = rule.size();
        const std::string clause = rule.substr(from, to - from);
        EXPECT_NE(words.find(clause), std::string::npos) << "not in the item: " << clause << "\n" << words;
        from = to + comma.size();
      }

      switch (kind.figure) {
        case FeeFigure::Fixed:
          EXPECT_EQ(kind.lowest, kind.highest);
          // The closing punctuation matters here: without it a range that begins with this figure
          // would pass as a fixed fee.
          EXPECT_TRUE(ContainsEndingSentence(words, "每件交纳" + MeasuresYuan(kind.lowest))) << words;
          break;
        case FeeFigure::Range:
          EXPECT_LT(kind.lowest, kind.highest);
          // The figures are spelled as the Measures write them, not as figureText does: 1000 and
          // 10000 become "每件交纳1000元至1万元", while the list shows "1000元至10000元".
          EXPECT_TRUE(ContainsEndingSentence(
              words, "每件交纳" + MeasuresYuan(kind.lowest) + "至" + MeasuresYuan(kind.highest)))
              << words;
          break;
        case FeeFigure::Computed:
          // A computed kind has no figure of its own to look for, only the reference to the
          // property case fee; the amounts are left to the tests that call the fee functions.
          EXPECT_TRUE(words.find("按照财产案件") != std::string::npos) << words;
          break;
      }
    }
  }
}

// The bankruptcy fee halves the property fee and stops at the Measures' 30万元.
TEST(OtherFeeKinds, BankruptcyCapIsTheMeasuresCap) {
  // If the item is not found the words are empty, and both searches below fail.
  const std::string words = CitedWords(MeasuresParagraphs(), "第十四条（六）");
  EXPECT_NE(words.find("按照财产案件受理费标准减半交纳"), std::string::npos) << words;
  EXPECT_NE(words.find("最高不超过30万元"), std::string::npos) << words;
  EXPECT_EQ(BankruptcyFee(99999999999), 300000.0);
  // Below the cap the fee is plain half: the property fee of 150000 is 3300, so this one is 1650.
  EXPECT_EQ(BankruptcyFee(150000), PropertyCaseFee(150000) / 2);
}

}  // namespace
}  // namespace zorvalin
