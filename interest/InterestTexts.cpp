#include "interest/InterestTexts.h"

#include <array>
#include <numeric>

#include "dates/Date.h"
#include "dates/DeadlineDates.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

// Every constant text, converted from UTF-8 once, on first use.
struct Words {
  Text percent = Cp936FromUtf8("%");
  Text tab = Cp936FromUtf8("\t");
  Text lineEnd = Cp936FromUtf8("\n");
  Text space = Cp936FromUtf8(" ");
  Text open = Cp936FromUtf8("（");
  Text close = Cp936FromUtf8("）");
  Text times2 = Cp936FromUtf8("×2");
  Text times4 = Cp936FromUtf8("×4=");
  Text lpr = Cp936FromUtf8("LPR");
  Text benchmark = Cp936FromUtf8("基准利率");
  Text daily = Cp936FromUtf8("日万分之1.75");
  Text header = Cp936FromUtf8("起日\t止日\t天数\t本金\t利率\t利息\n");
  Text total = Cp936FromUtf8("合计");
  std::array<Text, 3> dayCounts = {Cp936FromUtf8("算头不算尾"), Cp936FromUtf8("算尾不算头"),
                                   Cp936FromUtf8("算头又算尾")};
  std::array<Text, 3> dayCountMeanings = {Cp936FromUtf8("（计起日，不计止日）"),
                                          Cp936FromUtf8("（不计起日，计止日）"),
                                          Cp936FromUtf8("（起日、止日都计）")};
  Text countingBefore = Cp936FromUtf8("天数按");
  Text countingMiddle = Cp936FromUtf8("计");
  Text year365 = Cp936FromUtf8("，一年按365天");
  Text year360 = Cp936FromUtf8("，一年按360天");
  std::array<Text, kBenchmarkTierCount> tiers = {Cp936FromUtf8("六个月以内"), Cp936FromUtf8("六个月至一年"),
                                                 Cp936FromUtf8("一至三年"), Cp936FromUtf8("三至五年"),
                                                 Cp936FromUtf8("五年以上")};
  std::array<Text, 2> terms = {Cp936FromUtf8("一年期"), Cp936FromUtf8("五年期以上")};
  Text capBefore = Cp936FromUtf8("民间借贷利率上限：");
  Text capContract = Cp936FromUtf8("合同成立时（");
  Text capFiling = Cp936FromUtf8("起诉时（");
  Text capLpr = Cp936FromUtf8("）一年期LPR ");
  Text afterNewest = Cp936FromUtf8("后的LPR未收录，按最后收录的利率计，请核对");
  Text delayBefore = Cp936FromUtf8("2014年8月1日前的迟延履行期间");
  Text delayMiddle = Cp936FromUtf8("天按法释〔2009〕6号计算（同期贷款基准利率×2），利息");
  Text delayAfter = Cp936FromUtf8("元；2014年8月1日起按法释〔2014〕8号计算（日万分之1.75）");
  Text aboveBefore = Cp936FromUtf8("约定年利率");
  Text aboveMiddle = Cp936FromUtf8("超过利率上限");
  Text aboveAfter = Cp936FromUtf8("，超过部分不受保护");
  Text needsFiling =
      Cp936FromUtf8("合同成立于2019年8月20日前，利率上限按起诉时一年期LPR的四倍确定，请填写起诉日");
  Text filingBefore = Cp936FromUtf8("起诉日");
  Text filingAfter = Cp936FromUtf8("早于2019年8月20日，当时没有LPR，无法确定利率上限");
  Text newestLpr = Cp936FromUtf8("LPR 收录至");
  Text yuan = Cp936FromUtf8("元");
  // Refusals.
  Text principal = Cp936FromUtf8("本金");
  Text paymentBefore = Cp936FromUtf8("第");
  Text paymentAmount = Cp936FromUtf8("笔还款金额");
  Text paymentDay = Cp936FromUtf8("笔还款日不在起日至止日之间");
  Text multiplier = Cp936FromUtf8("倍数");
  Text basisPoints = Cp936FromUtf8("加点");
  Text annualRate = Cp936FromUtf8("年利率");
  Text empty = Cp936FromUtf8("为空");
  Text notANumber = Cp936FromUtf8("不是数字");
  Text notPositive = Cp936FromUtf8("应大于0");
  Text twoPlaces = Cp936FromUtf8("至多两位小数（到分）");
  Text fourPlaces = Cp936FromUtf8("至多4位小数");
  Text whole = Cp936FromUtf8("应为整数");
  Text principalTooLarge = Cp936FromUtf8("超过99999999999元");
  Text multiplierTooLarge = Cp936FromUtf8("超过100");
  Text pointsTooLarge = Cp936FromUtf8("应在-10000至10000之间");
  Text rateTooLarge = Cp936FromUtf8("超过1000%");
  Text negativeRate = Cp936FromUtf8("LPR加点后的利率小于0");
  Text reversed = Cp936FromUtf8("止日早于起日");
  Text paymentsAbove = Cp936FromUtf8("还款合计超过本金");
  Text beforeLpr = Cp936FromUtf8("早于2019年8月20日，当时没有LPR；此前的期间请改用“基准利率，再LPR”计算");
  Text beforeBenchmark = Cp936FromUtf8("早于1989年2月1日，未收录当时的贷款基准利率");
};

const Words& W() {
  static const Words words;
  return words;
}

Text FieldText(const InterestRefusal& refusal) {
  const Words& w = W();
  switch (refusal.field) {
    case InputField::Principal:
      return w.principal;
    case InputField::Payment:
      return w.paymentBefore + IntegerText(static_cast<std::int64_t>(refusal.payment) + 1) + w.paymentAmount;
    case InputField::Multiplier:
      return w.multiplier;
    case InputField::BasisPoints:
      return w.basisPoints;
    case InputField::AnnualRate:
      return w.annualRate;
  }
  return w.principal;
}

Text FaultText(InputField field, InputFault fault) {
  const Words& w = W();
  const bool money = field == InputField::Principal || field == InputField::Payment;
  switch (fault) {
    case InputFault::Empty:
      return w.empty;
    case InputFault::NotANumber:
      return w.notANumber;
    case InputFault::NotPositive:
      return w.notPositive;
    case InputFault::TooManyPlaces:
      return money ? w.twoPlaces : field == InputField::BasisPoints ? w.whole : w.fourPlaces;
    case InputFault::TooLarge:
      return money                              ? w.principalTooLarge
             : field == InputField::Multiplier  ? w.multiplierTooLarge
             : field == InputField::BasisPoints ? w.pointsTooLarge
                                                : w.rateTooLarge;
  }
  return w.notANumber;
}

}  // namespace

Text FenText(std::int64_t fen) { return FixedPointText(fen, 2, 2); }

Text DayText(std::chrono::sys_days day) { return DateText(DateFromCivil(std::chrono::year_month_day{day})); }

Text PercentText(PercentRate rate) { return FixedPointText(rate.units, kRatePlaces, 2) + W().percent; }

Text DayCountText(DayCount dayCount) { return W().dayCounts[static_cast<std::size_t>(dayCount)]; }

Text TierText(BenchmarkTier tier) { return W().tiers[static_cast<std::size_t>(tier)]; }

Text LprTermText(LprTerm term) { return W().terms[static_cast<std::size_t>(term)]; }

Text RateText(const SegmentRate& rate, LprTerm term) {
  const Words& w = W();
  switch (rate.form) {
    case RateForm::DailyDelay:
      return w.daily;
    case RateForm::DoubledAnnual:
      return PercentText(PercentRate{rate.annual.units * 2}) + w.open + w.benchmark +
             PercentText(rate.table) + w.times2 + w.close;
    case RateForm::Annual:
      break;
  }
  if (rate.origin == RateOrigin::Fixed) return PercentText(rate.annual);
  const Text source = rate.origin == RateOrigin::Lpr ? LprTermText(term) + w.lpr : w.benchmark;
  if (rate.annual == rate.table) return PercentText(rate.annual) + w.open + source + w.close;
  // A space only after the Latin "LPR", as Chinese text sets it.
  const Text gap = rate.origin == RateOrigin::Lpr ? w.space : Text();
  return PercentText(rate.annual) + w.open + source + gap + PercentText(rate.table) + w.close;
}

Text SegmentTableText(const InterestResult& result, LprTerm term) {
  const Words& w = W();
  Text table = w.header;
  std::int64_t days = 0;
  for (const InterestSegment& s : result.segments) {
    table += DayText(s.from) + w.tab + DayText(s.to) + w.tab + IntegerText(s.days) + w.tab +
             FenText(s.principalFen) + w.tab + RateText(s.rate, term) + w.tab + FenText(s.interestFen) +
             w.lineEnd;
    days += s.days;
  }
  table += w.total + w.tab + w.tab + IntegerText(days) + w.tab + w.tab + w.tab + FenText(result.totalFen) +
           w.lineEnd;
  return table;
}

Text CountingText(const InterestResult& result) {
  const Words& w = W();
  const auto count = static_cast<std::size_t>(result.dayCount);
  return w.countingBefore + w.dayCounts[count] + w.countingMiddle + w.dayCountMeanings[count] +
         (result.basis == YearBasis::Days360 ? w.year360 : w.year365);
}

Text CapText(const LendingCap& cap) {
  const Words& w = W();
  return w.capBefore + (cap.filingDay ? w.capFiling : w.capContract) + DayText(cap.day) + w.capLpr +
         PercentText(cap.lpr) + w.times4 + PercentText(cap.cap);
}

std::vector<Text> CaveatTexts(const InterestResult& result) {
  const Words& w = W();
  std::vector<Text> texts;
  for (const InterestCaveat& caveat : result.caveats) {
    switch (caveat.kind) {
      case CaveatKind::AfterNewestLpr:
        texts.push_back(DayText(caveat.day) + w.afterNewest);
        break;
      case CaveatKind::DelayBefore2014:
        texts.push_back(w.delayBefore + IntegerText(caveat.days) + w.delayMiddle + FenText(caveat.fen) +
                        w.delayAfter);
        break;
      case CaveatKind::AboveCap:
        texts.push_back(w.aboveBefore +
                        (result.segments.empty() ? Text() : PercentText(result.segments[0].rate.annual)) +
                        w.aboveMiddle + PercentText(result.cap->cap) + w.aboveAfter);
        break;
      case CaveatKind::CapNeedsFilingDay:
        texts.push_back(w.needsFiling);
        break;
      case CaveatKind::FilingBeforeLpr:
        texts.push_back(w.filingBefore + DayText(caveat.day) + w.filingAfter);
        break;
    }
  }
  return texts;
}

Text RefusalText(const InterestRefusal& refusal) {
  const Words& w = W();
  switch (refusal.kind) {
    case RefusalKind::BadInput:
      return FieldText(refusal) + FaultText(refusal.field, refusal.fault);
    case RefusalKind::NegativeRate:
      return w.negativeRate;
    case RefusalKind::PeriodReversed:
      return w.reversed;
    case RefusalKind::PaymentOutsidePeriod:
      return w.paymentBefore + IntegerText(static_cast<std::int64_t>(refusal.payment) + 1) + w.paymentDay;
    case RefusalKind::PaymentsAbovePrincipal:
      return w.paymentsAbove;
    case RefusalKind::BeforeLpr:
      return DayText(refusal.day) + w.beforeLpr;
    case RefusalKind::BeforeBenchmark:
      return DayText(refusal.day) + w.beforeBenchmark;
  }
  return w.reversed;
}

Text NewestLprText(const RateTables& rates) {
  const auto rows = rates.lpr.Rows();
  if (rows.empty()) return Text();
  return W().newestLpr + DayText(rows.back().day);
}

}  // namespace zorvalin
