// Why a computation was refused, in the words of the box or option at fault.

#include "interest/InterestTexts.h"

#include "interest/InterestInputs.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

// Fragments that the functions below join into one sentence. Those about a payment or a span are
// cut around its number: 第, 2, 笔还款金额 and 为空 give 第2笔还款金额为空. A change to one must still read on
// from its neighbours.
struct Words {
  Text principal = Cp936FromUtf8("本金");
  Text costs = Cp936FromUtf8("实现债权的费用");
  Text paymentBefore = Cp936FromUtf8("第");
  Text paymentAmount = Cp936FromUtf8("笔还款金额");
  Text paymentDay = Cp936FromUtf8("笔还款日不在起日至止日之间");
  Text paymentAbove = Cp936FromUtf8("笔还款（");
  Text paymentAboveAfter = Cp936FromUtf8("）超过当日尚欠的本金、利息和费用之和");
  Text multiplier = Cp936FromUtf8("倍数");
  Text basisPoints = Cp936FromUtf8("加点");
  Text annualRate = Cp936FromUtf8("年利率");
  Text empty = Cp936FromUtf8("为空");
  Text notANumber = Cp936FromUtf8("不是数字");
  Text notPositive = Cp936FromUtf8("应大于0");
  Text hasUnit = Cp936FromUtf8("带有单位：请以元为单位只写数字，如150万元写作1500000");
  Text hasSeparator = Cp936FromUtf8("含有千位分隔符：请不加逗号，如1,000,000写作1000000");
  Text hasCurrencySign = Cp936FromUtf8("含有货币符号：请只写数字，如￥100写作100");
  Text twoPlaces = Cp936FromUtf8("至多两位小数（到分）");
  Text fourPlaces = Cp936FromUtf8("至多4位小数");
  Text whole = Cp936FromUtf8("应为整数");
  // The limits as the reading of the inputs has them.
  Text principalTooLarge =
      Cp936FromUtf8("超过") + IntegerText(kLargestPrincipalFen / 100) + Cp936FromUtf8("元");
  // Built from the constant, so the message follows when the limit changes.
  Text multiplierTooLarge = Cp936FromUtf8("超过") + IntegerText(kLargestMultiplier);
  // One constant bounds both directions, so the lower end is its negative.
  Text pointsTooLarge = Cp936FromUtf8("应在") + IntegerText(-kLargestBasisPoints) + Cp936FromUtf8("至") +
                        IntegerText(kLargestBasisPoints) + Cp936FromUtf8("之间");
  Text rateTooLarge = Cp936FromUtf8("超过") + IntegerText(kLargestAnnualRatePercent) + Cp936FromUtf8("%");
  Text negativeRate = Cp936FromUtf8("LPR加点后的利率小于0");
  Text reversed = Cp936FromUtf8("止日早于起日");
  // Follows the refused day in the sentence. The date is written out here and in the next text,
  // apart from kFirstLprDay and kFirstBenchmarkDay in RateTables.h; if either day changes, its
  // text must be changed by hand.
  Text beforeLpr = Cp936FromUtf8("早于2019年8月20日，当时没有LPR；此前的期间请改用“基准利率，再LPR”计算");
  Text beforeBenchmark = Cp936FromUtf8("早于1989年2月1日，未收录当时的贷款基准利率");
  Text needsFiling = Cp936FromUtf8(
      "合同成立于2020年8月20日前，该日起的利息按起诉时一年期LPR的四倍保护（法释〔2020〕17号第三十一条），请填"
      "写起诉日");
  Text spanBefore = Cp936FromUtf8("第");
  Text spanReversed = Cp936FromUtf8("个停止计算期间的止日早于起日");
  Text spanOutside = Cp936FromUtf8("个停止计算期间不在起日至止日之间");
  Text ordinaryKind = Cp936FromUtf8("计算方式应为LPR、基准利率、基准利率再LPR或固定年利率");
  // Ends in a colon because it goes before a whole sentence, telling that the refusal concerns the
  // ordinary debt's interest.
  Text ordinaryRefused = Cp936FromUtf8("一般债务利息：");
};

// The texts are converted at the first refusal and kept for the rest of the run. Initialization of
// a local static is thread-safe, and the references handed out stay valid.
const Words& W() {
  static const Words words;
  return words;
}

// Indexes count from 0 and the sentences from 1: index 0 gives 1. The cast comes before the
// addition, so the sum is made in 64 bits.
Text CountText(std::size_t index) { return IntegerText(static_cast<std::int64_t>(index) + 1); }

// The name of the box, to stand before FaultText's words. refusal.payment is read for Payment
// alone; for the other fields its value does not matter.
Text FieldText(const InterestRefusal& refusal) {
  const Words& w = W();
  switch (refusal.field) {
    case InputField::Principal:
      return w.principal;
    case InputField::Payment:
      return w.paymentBefore + CountText(refusal.payment) + w.paymentAmount;
    case InputField::Multiplier:
      return w.multiplier;
    case InputField::BasisPoints:
      return w.basisPoints;
    case InputField::AnnualRate:
      return w.annualRate;
    case InputField::Costs:
      return w.costs;
  }
  // Reached only by a value that is none of the enumerators. With no default label, a compiler can
  // warn when a new field has no case.
  return w.principal;
}

// The field matters for two faults only, too many places and too large, whose limits differ from
// box to box; the others read the same everywhere.
Text FaultText(InputField field, InputFault fault) {
  const Words& w = W();
  const bool money =
      field == InputField::Principal || field == InputField::Payment || field == InputField::Costs;
  switch (fault) {
    case InputFault::Empty:
      return w.empty;
    case InputFault::NotANumber:
      return w.notANumber;
    case InputFault::NotPositive:
      return w.notPositive;
    case InputFault::HasUnit:
      return w.hasUnit;
    case InputFault::HasSeparator:
      return w.hasSeparator;
    case InputFault::HasCurrencySign:
      return w.hasCurrencySign;
    case InputFault::TooManyPlaces:
      // Money goes to the fen, so two places; basis points are whole; the multiplier and the
      // annual rate, the fields left, may have four.
      return money ? w.twoPlaces : field == InputField::BasisPoints ? w.whole : w.fourPlaces;
    case InputFault::TooLarge:
      // Payments and costs are shown the principal's limit too. The last branch is the annual
      // rate, the only field left, so a new field needs its own branch before it.
      return money                              ? w.principalTooLarge
             : field == InputField::Multiplier  ? w.multiplierTooLarge
             : field == InputField::BasisPoints ? w.pointsTooLarge
                                                : w.rateTooLarge;
  }
  return w.notANumber;
}

}  // namespace

Text RefusalText(const InterestRefusal& refusal) {
  const Words& w = W();
  // Empty unless the refusal comes from the ordinary interest. Only bad input, a negative rate and
  // the two days before a table take it; the period, payment, span and filing-day sentences leave
  // it out even when the flag is set.
  const Text prefix = refusal.ordinary ? w.ordinaryRefused : Text();
  switch (refusal.kind) {
    case RefusalKind::BadInput:
      // The box, then its fault: 本金 and 为空 give 本金为空, or with the prefix 一般债务利息：年利率为空.
      return prefix + FieldText(refusal) + FaultText(refusal.field, refusal.fault);
    case RefusalKind::NegativeRate:
      return prefix + w.negativeRate;
    case RefusalKind::PeriodReversed:
      return w.reversed;
    case RefusalKind::PaymentOutsidePeriod:
      return w.paymentBefore + CountText(refusal.payment) + w.paymentDay;
    case RefusalKind::PaymentAboveOwed:
      // The day stands between the full-width brackets that paymentAbove opens and
      // paymentAboveAfter closes.
      return w.paymentBefore + CountText(refusal.payment) + w.paymentAbove + DayText(refusal.day) +
             w.paymentAboveAfter;
    case RefusalKind::BeforeLpr:
      return prefix + DayText(refusal.day) + w.beforeLpr;
    case RefusalKind::BeforeBenchmark:
      return prefix + DayText(refusal.day) + w.beforeBenchmark;
    case RefusalKind::NeedsFilingDay:
      return w.needsFiling;
    case RefusalKind::SpanReversed:
      // For the two span refusals, refusal.payment holds the span's index, not a payment's: 0
      // gives 第1个停止计算期间.
      return w.spanBefore + CountText(refusal.payment) + w.spanReversed;
    case RefusalKind::SpanOutsidePeriod:
      return w.spanBefore + CountText(refusal.payment) + w.spanOutside;
    case RefusalKind::OrdinaryKind:
      // Takes the words themselves instead of prefix, so they are there whatever refusal.ordinary
      // says.
      return w.ordinaryRefused + w.ordinaryKind;
  }
  return w.reversed;
}

}  // namespace zorvalin
