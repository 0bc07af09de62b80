/*
 * Holds the statutory periods as rows of UTF-8 literals and converts them, on first use, into one
 * static table of code page 936 texts. The lookup and the list both read that table, so what they
 * hand out stays valid for the rest of the run. The length, item and basis texts are put together
 * from an entry's fields on each call.
 */
#include "dates/CommonPeriods.h"

#include <vector>

#include "text/Cp936.h"

namespace zorvalin {

namespace {

// The Civil Procedure Law as amended in 2023, its interpretation of 2022
// (evidence periods), the Civil Code, the Administrative Procedure Law and the
// Criminal Procedure Law of 2018.
struct Row {
  // A view of a literal, so the copy in CommonPeriod can share its bytes without owning them.
  std::string_view key;
  const char* name;
  Period period;
  bool minimum;
  const char* law;
  const char* article;
};

constexpr PeriodUnit kDays = PeriodUnit::Day;
constexpr PeriodUnit kMonths = PeriodUnit::Month;
constexpr PeriodUnit kYears = PeriodUnit::Year;

// Row order is the order callers see. Keys and names must each be unique, because the lookup stops
// at the first match.
constexpr Row kRows[] = {
    {"appeal-judgment", "民事判决上诉", {15, kDays}, false, "民事诉讼法", "第一百七十一条"},
    {"appeal-ruling", "民事裁定上诉", {10, kDays}, false, "民事诉讼法", "第一百七十一条"},
    {"appeal-no-domicile", "上诉（境内无住所）", {30, kDays}, false, "民事诉讼法", "第二百八十六条"},
    {"defence", "一审答辩", {15, kDays}, false, "民事诉讼法", "第一百二十八条"},
    {"defence-appeal", "二审答辩", {15, kDays}, false, "民事诉讼法", "第一百七十四条"},
    {"retrial", "申请再审", {6, kMonths}, false, "民事诉讼法", "第二百一十六条"},
    {"enforcement", "申请执行", {2, kYears}, false, "民事诉讼法", "第二百五十条"},
    {"payment-order-objection", "支付令异议", {15, kDays}, false, "民事诉讼法", "第二百二十七条"},
    {"public-notice", "公告送达", {30, kDays}, false, "民事诉讼法", "第九十五条"},
    {"public-notice-abroad", "公告送达（涉外）", {60, kDays}, false, "民事诉讼法", "第二百八十三条"},
    {"public-summons", "公示催告", {60, kDays}, true, "民事诉讼法", "第二百三十条"},
    {"suit-after-preservation", "诉前保全后起诉", {30, kDays}, false, "民事诉讼法", "第一百零四条"},
    {"evidence", "举证期限（一审普通程序）", {15, kDays}, true, "民事诉讼法解释", "第九十九条"},
    {"evidence-appeal", "举证期限（二审新证据）", {10, kDays}, true, "民事诉讼法解释", "第九十九条"},
    {"limitation", "诉讼时效", {3, kYears}, false, "民法典", "第一百八十八条"},
    {"administrative-suit", "行政起诉", {6, kMonths}, false, "行政诉讼法", "第四十六条"},
    {"administrative-appeal-judgment", "行政判决上诉", {15, kDays}, false, "行政诉讼法", "第八十五条"},
    {"administrative-appeal-ruling", "行政裁定上诉", {10, kDays}, false, "行政诉讼法", "第八十五条"},
    {"criminal-appeal-judgment", "刑事判决上诉", {10, kDays}, false, "刑事诉讼法", "第二百三十条"},
    {"criminal-appeal-ruling", "刑事裁定上诉", {5, kDays}, false, "刑事诉讼法", "第二百三十条"},
};

struct Table {
  std::vector<CommonPeriod> periods;
  Text atLeast = Cp936FromUtf8("不少于");
  Text gap = Text(" ");
};

// Converted from UTF-8 once, on first use.
const Table& Periods() {
  // A static local is set up once even when threads race for it; if a conversion throws, the next
  // call tries again.
  static const Table table = [] {
    Table built;
    built.periods.reserve(std::size(kRows));
    for (const Row& row : kRows) {
      built.periods.push_back({row.key, Cp936FromUtf8(row.name), row.period, row.minimum,
                               Cp936FromUtf8(row.law), Cp936FromUtf8(row.article)});
    }
    return built;
  }();
  return table;
}

}  // namespace

std::span<const CommonPeriod> CommonPeriods() { return Periods().periods; }

const CommonPeriod* FindCommonPeriod(std::string_view keyOrName) {
  for (const CommonPeriod& period : CommonPeriods()) {
    // The key is ASCII but the name is compared as code page 936 bytes, so a UTF-8 name must be
    // converted before the call.
    if (period.key == keyOrName || period.name.View() == keyOrName) return &period;
  }
  return nullptr;
}

Text CommonPeriodLength(const CommonPeriod& period) {
  // The "evidence" row, 15 days with minimum set, gets the prefix; "defence", also 15 days, does
  // not.
  Text length = period.minimum ? Periods().atLeast : Text{};
  return length + PeriodText(period.period);
}

Text CommonPeriodItem(const CommonPeriod& period) {
  return period.name + Periods().gap + CommonPeriodLength(period);
}

Text CommonPeriodBasis(const CommonPeriod& period) { return period.law + period.article; }

}  // namespace zorvalin
