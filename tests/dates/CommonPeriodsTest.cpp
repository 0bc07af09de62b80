// The common procedural periods: each one's length and legal basis, as the
// date page's list and zorvalin-cli's --period give them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dates/CommonPeriods.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using test::Cp;

// One expected period. The texts are UTF-8 here and pass through Cp before comparison, because the
// program holds them in code page 936.
struct PeriodCase : test::NamedRow {
  const char* key;
  const char* item;   // the list's item, UTF-8
  const char* basis;  // law and article, UTF-8
  // A count with its unit. Six months is expected as {6, kMonth} and not as a number of days,
  // since the two can end on different dates.
  Period period;
  // True where the law sets a floor and not a fixed length; these are the rows whose item says 不少于
  // before the number.
  bool minimum;
};

constexpr PeriodUnit kDay = PeriodUnit::Day;
constexpr PeriodUnit kMonth = PeriodUnit::Month;
constexpr PeriodUnit kYear = PeriodUnit::Year;

// The periods and articles of the laws in force, written out here apart from
// the program's table.
const PeriodCase kPeriods[] = {
    {"AppealJudgment", "appeal-judgment", "民事判决上诉 15日", "民事诉讼法第一百七十一条", {15, kDay}, false},
    {"AppealRuling", "appeal-ruling", "民事裁定上诉 10日", "民事诉讼法第一百七十一条", {10, kDay}, false},
    {"AppealNoDomicile",
     "appeal-no-domicile",
     "上诉（境内无住所） 30日",
     "民事诉讼法第二百八十六条",
     {30, kDay},
     false},
    {"Defence", "defence", "一审答辩 15日", "民事诉讼法第一百二十八条", {15, kDay}, false},
    {"DefenceAppeal", "defence-appeal", "二审答辩 15日", "民事诉讼法第一百七十四条", {15, kDay}, false},
    {"Retrial", "retrial", "申请再审 6个月", "民事诉讼法第二百一十六条", {6, kMonth}, false},
    {"Enforcement", "enforcement", "申请执行 2年", "民事诉讼法第二百五十条", {2, kYear}, false},
    {"PaymentOrderObjection",
     "payment-order-objection",
     "支付令异议 15日",
     "民事诉讼法第二百二十七条",
     {15, kDay},
     false},
    {"PublicNotice", "public-notice", "公告送达 30日", "民事诉讼法第九十五条", {30, kDay}, false},
    {"PublicNoticeAbroad",
     "public-notice-abroad",
     "公告送达（涉外） 60日",
     "民事诉讼法第二百八十三条",
     {60, kDay},
     false},
    {"PublicSummons", "public-summons", "公示催告 不少于60日", "民事诉讼法第二百三十条", {60, kDay}, true},
    {"SuitAfterPreservation",
     "suit-after-preservation",
     "诉前保全后起诉 30日",
     "民事诉讼法第一百零四条",
     {30, kDay},
     false},
    {"Evidence",
     "evidence",
     "举证期限（一审普通程序） 不少于15日",
     "民事诉讼法解释第九十九条",
     {15, kDay},
     true},
    {"EvidenceAppeal",
     "evidence-appeal",
     "举证期限（二审新证据） 不少于10日",
     "民事诉讼法解释第九十九条",
     {10, kDay},
     true},
    {"Limitation", "limitation", "诉讼时效 3年", "民法典第一百八十八条", {3, kYear}, false},
    {"AdministrativeSuit",
     "administrative-suit",
     "行政起诉 6个月",
     "行政诉讼法第四十六条",
     {6, kMonth},
     false},
    {"AdministrativeAppealJudgment",
     "administrative-appeal-judgment",
     "行政判决上诉 15日",
     "行政诉讼法第八十五条",
     {15, kDay},
     false},
    {"AdministrativeAppealRuling",
     "administrative-appeal-ruling",
     "行政裁定上诉 10日",
     "行政诉讼法第八十五条",
     {10, kDay},
     false},
    {"CriminalAppealJudgment",
     "criminal-appeal-judgment",
     "刑事判决上诉 10日",
     "刑事诉讼法第二百三十条",
     {10, kDay},
     false},
    {"CriminalAppealRuling",
     "criminal-appeal-ruling",
     "刑事裁定上诉 5日",
     "刑事诉讼法第二百三十条",
     {5, kDay},
     false},
};

class CommonPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

// Looks the period up by key, then checks both the stored values and the texts made for display. A
// wrong length therefore shows up in the period and in the item, such as 15日 in "民事判决上诉 15日".
TEST_P(CommonPeriodTest, HasItsLengthAndBasis) {
  const PeriodCase& c = GetParam();
  const CommonPeriod* period = FindCommonPeriod(c.key);
  // Has to be an ASSERT: the lines below dereference the pointer, so an unknown key must end this
  // case here.
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period->period, c.period);
  EXPECT_EQ(period->minimum, c.minimum);
  EXPECT_EQ(CommonPeriodItem(*period), Cp(c.item));
  EXPECT_EQ(CommonPeriodBasis(*period), Cp(c.basis));
  // Found by its Chinese name as well.
  EXPECT_EQ(FindCommonPeriod(period->name.View()), period);
}

INSTANTIATE_TEST_SUITE_P(Table, CommonPeriodTest, ::testing::ValuesIn(kPeriods), test::RowName());

// Fixes the order as well as the contents. A period added to the program needs a row at the same
// position in kPeriods, or each later index is reported as a mismatch.
TEST(CommonPeriods, AreTheseInThisOrder) {
  const auto periods = CommonPeriods();
  // Stops on unequal sizes, which keeps the index below within both tables. It also catches a
  // period that the program has and kPeriods lacks, which the parameterized test can't notice
  // because it only walks kPeriods.
  ASSERT_EQ(periods.size(), std::size(kPeriods));
  for (std::size_t i = 0; i < periods.size(); ++i) {
    EXPECT_EQ(periods[i].key, kPeriods[i].key) << i;
  }
}

// Uniqueness matters because FindCommonPeriod returns a single period for a key or a name; a
// duplicate would leave one of the two out of reach.
TEST(CommonPeriods, KeysAndNamesAreUnique) {
  // Keys and names share one set on purpose of the lookup, which accepts either: a name equal to
  // some other period's key would be as ambiguous as two equal keys. The second member of insert's
  // result is false when the string was already there.
  std::set<std::string> seen;
  for (const CommonPeriod& period : CommonPeriods()) {
    EXPECT_TRUE(seen.insert(std::string(period.key)).second) << period.key;
    EXPECT_TRUE(seen.insert(period.name.Bytes()).second) << period.key;
  }
}

// The lookup takes whole, exact keys. "appeal" begins three of them, among them appeal-judgment,
// and still finds none; "Retrial" differs from retrial only in case; the empty string is no key
// either.
TEST(CommonPeriods, AnUnknownNameFindsNone) {
  EXPECT_EQ(FindCommonPeriod("appeal"), nullptr);
  EXPECT_EQ(FindCommonPeriod(""), nullptr);
  EXPECT_EQ(FindCommonPeriod("Retrial"), nullptr);
}

}  // namespace
}  // namespace zorvalin
