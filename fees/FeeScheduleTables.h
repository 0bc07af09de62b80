#pragma once
// The fee schedules of Articles 13 and 14 of the litigation cost measures
// (《诉讼费用交纳办法》, 2007), each written once, as the Measures table it: a
// fixed part, the bands of the amount charged at a rate, and a cap. The fees
// (fees/FeeSchedules.cpp) are computed from these tables and the workings
// (fees/FeeWorking.cpp) list them. Texts are UTF-8.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace zorvalin {

inline constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// How a band's fee is computed. Both forms give the same exact fee, but the
// program computes with rounded intermediates, and the last bit of a fee can
// decide a fen: each band keeps the form its fee has always had.
enum class BandForm {
  kWholeAmount,  // amount × rate + offset; the offset is the lower parts less from × rate
  kPartAbove,    // (amount - from) × rate + offset; the offset is the lower parts
};

// A share of the amount charged at a rate: the part above `from` and up to `to`.
struct FeeBand {
  std::int64_t from;  // yuan
  std::int64_t to;    // yuan, or kNoLimit
  std::int64_t permille;
  double rate;                // the double nearest permille / 1000, as the fees use it
  std::string_view rateText;  // "2.5%"
  std::string_view label;     // "超过1万元至10万元的部分"
  BandForm form;
};

// A band row; the rate's double is made here, at compile time, by a correctly
// rounded division, so no build's own double arithmetic can change it.
consteval FeeBand Band(std::int64_t from, std::int64_t to, std::int64_t permille, std::string_view rateText,
                       std::string_view label, BandForm form) {
  return {from, to, permille, static_cast<double>(permille) / 1000.0, rateText, label, form};
}

// What is due on any amount up to the first band: a figure of the Measures,
// or the base each case pays, which the settings hold (50元至300元 for a
// divorce). With a base, the share up to the first band costs nothing more.
struct FixedPart {
  bool isBase = false;
  std::int64_t figure = 0;           // yuan; 0 for a base
  std::string_view label;            // "不超过1万元的部分", "每件交纳（基数）"
  std::string_view notCharged = "";  // with a base: "不超过20万元的部分" (不另行交纳)
};

struct FeeScheduleTable {
  std::string_view name;     // "财产案件受理费"
  std::string_view article;  // the article and item: "第十三条（一）"
  FixedPart fixed;
  std::span<const FeeBand> bands;  // from the lowest
  std::int64_t cap = kNoLimit;     // yuan
  std::string_view capText = "";   // "最多不超过5000元"
};

// The exact sum of the fixed figure and the lower bands in full, less from ×
// rate for the whole-amount form, in thousandths of a yuan.
constexpr std::int64_t OffsetThousandths(const FeeScheduleTable& table, std::size_t band) {
  std::int64_t sum = table.fixed.figure * 1000;
  for (std::size_t lower = 0; lower < band; ++lower) {
    const FeeBand& b = table.bands[lower];
    sum += (b.to - b.from) * b.permille;
  }
  const FeeBand& b = table.bands[band];
  if (b.form == BandForm::kWholeAmount) sum -= b.from * b.permille;
  return sum;
}

// The same in yuan; whole for every band of the tables below (FeeSchedules.cpp
// checks it at compile time).
constexpr std::int64_t Offset(const FeeScheduleTable& table, std::size_t band) {
  return OffsetThousandths(table, band) / 1000;
}

// 第十三条（一）: property cases, by the amount claimed.
inline constexpr FeeBand kPropertyBands[] = {
    Band(10000, 100000, 25, "2.5%", "超过1万元至10万元的部分", BandForm::kWholeAmount),
    Band(100000, 200000, 20, "2%", "超过10万元至20万元的部分", BandForm::kWholeAmount),
    Band(200000, 500000, 15, "1.5%", "超过20万元至50万元的部分", BandForm::kWholeAmount),
    Band(500000, 1000000, 10, "1%", "超过50万元至100万元的部分", BandForm::kWholeAmount),
    Band(1000000, 2000000, 9, "0.9%", "超过100万元至200万元的部分", BandForm::kWholeAmount),
    Band(2000000, 5000000, 8, "0.8%", "超过200万元至500万元的部分", BandForm::kWholeAmount),
    Band(5000000, 10000000, 7, "0.7%", "超过500万元至1000万元的部分", BandForm::kWholeAmount),
    Band(10000000, 20000000, 6, "0.6%", "超过1000万元至2000万元的部分", BandForm::kWholeAmount),
    Band(20000000, kNoLimit, 5, "0.5%", "超过2000万元的部分", BandForm::kWholeAmount),
};
inline constexpr FeeScheduleTable kPropertySchedule = {
    .name = "财产案件受理费",
    .article = "第十三条（一）",
    .fixed = {.figure = 50, .label = "不超过1万元的部分"},
    .bands = kPropertyBands,
};

// 第十三条（二）1: divorce cases, by the property divided.
inline constexpr FeeBand kDivorceBands[] = {
    Band(200000, kNoLimit, 5, "0.5%", "超过20万元的部分", BandForm::kPartAbove),
};
inline constexpr FeeScheduleTable kDivorceSchedule = {
    .name = "离婚案件受理费",
    .article = "第十三条（二）1",
    .fixed = {.isBase = true, .label = "每件交纳（基数）", .notCharged = "不超过20万元的部分"},
    .bands = kDivorceBands,
};

// 第十三条（二）2: personality rights cases, by the damages claimed.
inline constexpr FeeBand kPersonalityBands[] = {
    Band(50000, 100000, 10, "1%", "超过5万元至10万元的部分", BandForm::kPartAbove),
    Band(100000, kNoLimit, 5, "0.5%", "超过10万元的部分", BandForm::kPartAbove),
};
inline constexpr FeeScheduleTable kPersonalitySchedule = {
    .name = "人格权侵权案件受理费",
    .article = "第十三条（二）2",
    .fixed = {.isBase = true, .label = "每件交纳（基数）", .notCharged = "不超过5万元的部分"},
    .bands = kPersonalityBands,
};

// 第十四条（一）2: execution, by the amount executed.
inline constexpr FeeBand kExecutionBands[] = {
    Band(10000, 500000, 15, "1.5%", "超过1万元至50万元的部分", BandForm::kWholeAmount),
    Band(500000, 5000000, 10, "1%", "超过50万元至500万元的部分", BandForm::kPartAbove),
    Band(5000000, 10000000, 5, "0.5%", "超过500万元至1000万元的部分", BandForm::kPartAbove),
    Band(10000000, kNoLimit, 1, "0.1%", "超过1000万元的部分", BandForm::kPartAbove),
};
inline constexpr FeeScheduleTable kExecutionSchedule = {
    .name = "申请执行费",
    .article = "第十四条（一）2",
    .fixed = {.figure = 50, .label = "不超过1万元的部分"},
    .bands = kExecutionBands,
};

// 第十四条（二）: preservation, by the property preserved; at most 5000元.
inline constexpr FeeBand kPreservationBands[] = {
    Band(1000, 100000, 10, "1%", "超过1000元至10万元的部分", BandForm::kWholeAmount),
    Band(100000, kNoLimit, 5, "0.5%", "超过10万元的部分", BandForm::kPartAbove),
};
inline constexpr FeeScheduleTable kPreservationSchedule = {
    .name = "申请保全措施费",
    .article = "第十四条（二）",
    .fixed = {.figure = 30, .label = "不超过1000元的部分"},
    .bands = kPreservationBands,
    .cap = 5000,
    .capText = "最多不超过5000元",
};

// The fees the Measures reckon from the property case fee.
struct PropertyBasedFee {
  std::string_view name;
  std::string_view article;
  std::int64_t cap = kNoLimit;  // yuan
  std::string_view capText = "";
};

// 第十四条（三）: a third of the property case fee.
inline constexpr PropertyBasedFee kPaymentOrderFee = {.name = "申请支付令费", .article = "第十四条（三）"};

// 第十三条（三）: the property case fee of the amount in dispute.
inline constexpr PropertyBasedFee kIntellectualPropertyFee = {
    .name = "知识产权民事案件受理费",
    .article = "第十三条（三）",
};

// 第十四条（六）: half the property case fee of the bankrupt's property, at most 30万元.
inline constexpr PropertyBasedFee kBankruptcyFee = {
    .name = "破产案件申请费",
    .article = "第十四条（六）",
    .cap = 300000,
    .capText = "最高不超过30万元",
};

}  // namespace zorvalin
