// The schedule tables against their own figures and against the Measures: each
// band's label names its bounds and its rate text its rate, and each band,
// fixed figure and cap stands in the item the table cites, in the Measures'
// text as the program ships it (the reference page's text). The offsets the
// fees derive from the tables are checked at compile time (FeeSchedules.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/FeeScheduleTables.h"
#include "tests/fees/MeasuresText.h"

namespace zorvalin {
namespace {

using test::MeasuresParagraphs;
using test::MeasuresYuan;

const FeeScheduleTable* const kTables[] = {&kPropertySchedule, &kDivorceSchedule, &kPersonalitySchedule,
                                           &kExecutionSchedule, &kPreservationSchedule};

// A rate in permille as the Measures write it: 25 is "2.5%", 1 is "0.1%".
std::string MeasuresRate(std::int64_t permille) {
  std::string text = std::to_string(permille / 10);
  if (permille % 10 != 0) text += "." + std::to_string(permille % 10);
  return text + "%";
}

// The words of the item an article such as "第十四条（一）2" names: the item's
// paragraphs up to the next item, or only its numbered sub-item's paragraph.
std::string CitedWords(const std::vector<std::string>& paragraphs, const std::string& citation) {
  const test::CitedItem item = test::FindCitedItem(paragraphs, citation);
  if (!item.subItem.empty()) return test::SubItemParagraph(item);
  std::string words;
  for (const std::string& paragraph : item.paragraphs) words += paragraph;
  return words;
}

TEST(FeeScheduleTables, LabelsAndRateTextsNameTheBandsFigures) {
  for (const FeeScheduleTable* table : kTables) {
    SCOPED_TRACE(std::string(table->name));
    ASSERT_FALSE(table->bands.empty());
    const std::string firstBound = "不超过" + MeasuresYuan(table->bands.front().from) + "的部分";
    EXPECT_EQ(table->fixed.isBase ? table->fixed.notCharged : table->fixed.label, firstBound);
    EXPECT_EQ(table->fixed.isBase, table->fixed.figure == 0);
    for (const FeeBand& band : table->bands) {
      const std::string to = band.to == kNoLimit ? "" : "至" + MeasuresYuan(band.to);
      EXPECT_EQ(band.label, "超过" + MeasuresYuan(band.from) + to + "的部分");
      EXPECT_EQ(band.rateText, MeasuresRate(band.permille));
    }
    if (table->cap != kNoLimit) {
      EXPECT_NE(table->capText.find(MeasuresYuan(table->cap)), std::string::npos);
    }
  }
}

TEST(FeeScheduleTables, EveryBandFigureAndCapStandsInTheCitedItem) {
  const std::vector<std::string> paragraphs = MeasuresParagraphs();
  ASSERT_GT(paragraphs.size(), 100u) << "Measures' text not read from " << ZORVALIN_MEASURES_TEXT;
  for (const FeeScheduleTable* table : kTables) {
    SCOPED_TRACE(std::string(table->name) + " " + std::string(table->article));
    const std::string words = CitedWords(paragraphs, std::string(table->article));
    ASSERT_FALSE(words.empty()) << "the Measures have no such item";
    const auto has = [&words](const std::string& phrase) {
      EXPECT_NE(words.find(phrase), std::string::npos) << "not in the item: " << phrase << "\n" << words;
    };
    const std::string firstBound = "不超过" + MeasuresYuan(table->bands.front().from) + "的，";
    has(table->fixed.isBase ? firstBound + "不另行交纳" : "每件交纳" + MeasuresYuan(table->fixed.figure));
    for (const FeeBand& band : table->bands) {
      has(std::string(band.label) + "，按照" + std::string(band.rateText) + "交纳");
    }
    if (table->cap != kNoLimit) has(std::string(table->capText));
  }
}

TEST(FeeScheduleTables, BankruptcyCapStandsInItsItem) {
  const std::string words = CitedWords(MeasuresParagraphs(), std::string(kBankruptcyFee.article));
  EXPECT_NE(words.find(kBankruptcyFee.capText), std::string::npos) << words;
  EXPECT_NE(kBankruptcyFee.capText.find(MeasuresYuan(kBankruptcyFee.cap)), std::string::npos);
}

}  // namespace
}  // namespace zorvalin
