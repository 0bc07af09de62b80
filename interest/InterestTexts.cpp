/*
 * Words an interest result in code page 936, from single amounts, days and rates up to whole lines
 * on caps, settlement, debts and caveats. Small formatters for fen, days, percentages and enum
 * labels feed RateText, CapText and ChoiceText, and SummaryTexts joins their output into the lines
 * that follow the table. Amounts are taken from the result as they stand, so a line that shows a
 * sum or product is right only if the result's fields agree with each other. The functions share
 * no state but the constant words and can be called in any order.
 */
#include "interest/InterestTexts.h"

#include <cstdio>

#include <array>

#include "dates/DeadlineDates.h"
#include "interest/InterestCalculation.h"
#include "interest/PrivateLending.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

// Every constant text, converted from UTF-8 once, on first use.
struct Words {
  Text percent = Cp936FromUtf8("%");
  Text space = Cp936FromUtf8(" ");
  Text open = Cp936FromUtf8("（");
  Text close = Cp936FromUtf8("）");
  Text comma = Cp936FromUtf8("，");
  Text times = Cp936FromUtf8("×");
  Text times2 = Cp936FromUtf8("×2");
  Text times4 = Cp936FromUtf8("×4=");
  Text plus = Cp936FromUtf8("+");
  Text minus = Cp936FromUtf8("-");
  Text points = Cp936FromUtf8("基点");
  Text lpr = Cp936FromUtf8("LPR");
  Text published = Cp936FromUtf8("公布）");
  Text since = Cp936FromUtf8("起）");
  Text benchmark = Cp936FromUtf8("基准利率");
  Text daily = Cp936FromUtf8("日万分之1.75");
  Text agreedRate = Cp936FromUtf8("约定");
  Text upheld2015 = Cp936FromUtf8("，2020年8月19日前受保护至24%）");
  Text capBy = Cp936FromUtf8("，上限为");
  // Indexed by DayCount's value. The meanings below are a parallel array: CountingText takes the
  // same index in both, so they must be kept in the same order.
  std::array<Text, 3> dayCounts = {Cp936FromUtf8("算头不算尾"), Cp936FromUtf8("算尾不算头"),
                                   Cp936FromUtf8("算头又算尾")};
  std::array<Text, 3> dayCountMeanings = {Cp936FromUtf8("（计起日，不计止日）"),
                                          Cp936FromUtf8("（不计起日，计止日）"),
                                          Cp936FromUtf8("（起日、止日都计）")};
  Text countingBefore = Cp936FromUtf8("天数按");
  Text countingMiddle = Cp936FromUtf8("计");
  Text year365 = Cp936FromUtf8("，一年按365天");
  Text year360 = Cp936FromUtf8("，一年按360天");
  Text fixedOn = Cp936FromUtf8("，全期按");
  Text fixedOnAfter = Cp936FromUtf8("的利率计");
  // One text for each BenchmarkTier, in the enum's order. If kBenchmarkTierCount grows without a
  // text being added here, the code still compiles and the new tier reads as empty.
  std::array<Text, kBenchmarkTierCount> tiers = {Cp936FromUtf8("六个月以内"), Cp936FromUtf8("六个月至一年"),
                                                 Cp936FromUtf8("一至三年"), Cp936FromUtf8("三至五年"),
                                                 Cp936FromUtf8("五年以上")};
  std::array<Text, 2> terms = {Cp936FromUtf8("一年期"), Cp936FromUtf8("五年期以上")};
  // Private lending.
  Text capBefore = Cp936FromUtf8("民间借贷利率上限：");
  Text capContract = Cp936FromUtf8("合同成立时（");
  Text capFiling = Cp936FromUtf8("2020年8月20日起按起诉时（");
  Text capLpr = Cp936FromUtf8("）一年期LPR ");
  Text capAboveBefore = Cp936FromUtf8("；约定年利率");
  Text capAboveAfter = Cp936FromUtf8("超过上限，超过部分不受保护");
  Text rule2015 = Cp936FromUtf8(
      "2020年8月19日前按2015年民间借贷规定，年利率24%以内受保护，超过36%的部分无效（已付的24%至36%"
      "部分不予返还）");
  Text rule2015Above = Cp936FromUtf8("超过24%的部分不予支持");
  Text rule2015Void = Cp936FromUtf8("超过24%的部分不予支持，超过36%的部分无效");
  Text lendingBefore = Cp936FromUtf8("按约定利率计息");
  Text lendingProtected = Cp936FromUtf8("元，受法律保护");
  Text lendingAbove = Cp936FromUtf8("元，超出保护部分");
  // Payments and what is owed.
  std::array<Text, 3> orders = {
      Cp936FromUtf8("先息后本（民法典第五百六十一条）"), Cp936FromUtf8("先本后息（当事人约定）"),
      Cp936FromUtf8("先本后息（法释〔2014〕8号第四条：先清偿生效法律文书确定的金钱债务）")};
  Text orderBefore = Cp936FromUtf8("还款抵充顺序：");
  Text costsFirst = Cp936FromUtf8("，实现债权的费用最先");
  Text owedPrincipal = Cp936FromUtf8("尚欠本金");
  Text owedInterest = Cp936FromUtf8("元、利息");
  Text owedCosts = Cp936FromUtf8("元、实现债权的费用");
  Text owedTotal = Cp936FromUtf8("元，合计");
  Text yuan = Cp936FromUtf8("元");
  // Delayed performance.
  Text doubled = Cp936FromUtf8("加倍部分债务利息（2014年8月1日起，日万分之1.75，法释〔2014〕8号第一条）");
  Text before2014 = Cp936FromUtf8("2014年8月1日前");
  Text before2014After = Cp936FromUtf8(
      "天的迟延履行期间债务利息（法释〔2009〕6号：同期贷款基准利率×2，已含一般债务利息，不计入加倍部分）");
  Text ordinaryBefore = Cp936FromUtf8("一般债务利息（");
  Text ordinaryAfter = Cp936FromUtf8("，2014年8月1日起）");
  Text delayTotal = Cp936FromUtf8("迟延履行期间的债务利息合计");
  Text excludedBefore = Cp936FromUtf8("停止计算期间共");
  Text excludedAfter = Cp936FromUtf8("天，不计加倍部分债务利息（法释〔2014〕8号第三条）");
  // Caveats.
  Text afterNewest = Cp936FromUtf8("后的LPR未收录，按最后收录的利率计，请核对");
  Text filingUnused =
      Cp936FromUtf8("起诉日不影响本计算（合同成立于2020年8月20日以后，或期间未到该日），未采用");
  Text filedBefore = Cp936FromUtf8("起诉日");
  Text filedBeforeAfter = Cp936FromUtf8("早于2020年8月20日，全部期间按2015年民间借贷规定（年利率24%）计");
  Text newestLpr = Cp936FromUtf8("LPR 收录至");
  // Kinds as chosen.
  std::array<Text, 5> kinds = {Cp936FromUtf8("LPR"), Cp936FromUtf8("基准利率"),
                               Cp936FromUtf8("基准利率，2019年8月20日起一年期LPR"),
                               Cp936FromUtf8("固定年利率"), Cp936FromUtf8("迟延履行期间的债务利息")};
  Text periodTier = Cp936FromUtf8("按期间定档次");
  Text fixOnBefore = Cp936FromUtf8("，按");
  Text fixOnAfter = Cp936FromUtf8("的利率");
};

const Words& W() {
  static const Words words;
  return words;
}

// "×1.3+50基点", empty for x 1 and no points.
Text AdjustmentText(std::int64_t multiplier, std::int64_t basisPoints) {
  const Words& w = W();
  Text text;
  // Multipliers are in ten-thousandths: 10000 is x 1 and adds nothing, 13000 adds ×1.3.
  if (multiplier != 10'000) text += w.times + MultiplierText(multiplier);
  if (basisPoints > 0) text += w.plus + IntegerText(basisPoints) + w.points;
  // The sign is written by hand and the number negated, so -50 reads -50基点 and IntegerText gets a
  // positive value.
  if (basisPoints < 0) text += w.minus + IntegerText(-basisPoints) + w.points;
  return text;
}

}  // namespace

// The arguments are the units, the decimal places they hold and the fewest to show: 123456 fen
// gives 1234.56, and whole yuan keep their two zeros.
Text FenText(std::int64_t fen) { return FixedPointText(fen, 2, 2); }

Text DayText(std::chrono::sys_days day) { return DateText(day); }

Text NumericDayText(std::chrono::sys_days day) {
  const std::chrono::year_month_day civil{day};
  // Ten characters and the terminator for a four-digit year; the rest is room for a longer one.
  // snprintf cuts off rather than writing past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(civil.year()),
                static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()));
  return Text(text);
}

// Shows at least two decimals and more where the rate has them, so that 3.85% and 5.005% are both
// exact.
Text PercentText(PercentRate rate) { return FixedPointText(rate.units, kRatePlaces, 2) + W().percent; }

Text DayCountText(DayCount dayCount) { return W().dayCounts[static_cast<std::size_t>(dayCount)]; }

Text TierText(BenchmarkTier tier) { return W().tiers[static_cast<std::size_t>(tier)]; }

Text LprTermText(LprTerm term) { return W().terms[static_cast<std::size_t>(term)]; }

// Four places held and none required, so trailing zeros go: 13000 gives 1.3 and 20000 gives 2.
Text MultiplierText(std::int64_t units) { return FixedPointText(units, 4, 0); }

Text RateText(const SegmentRate& rate) {
  const Words& w = W();
  const Text adjustment = AdjustmentText(rate.multiplier, rate.basisPoints);
  // The wording follows where the rate came from, not how it is applied; the form matters only
  // within Benchmark. In the bracketed texts the rate in front is the one applied and table is the
  // published one it was derived from.
  switch (rate.origin) {
    case RateOrigin::Delay:
      return w.daily;
    case RateOrigin::Fixed:
      return PercentText(rate.annual);
    case RateOrigin::Lending2015:
      // The agreed rate stands in the brackets beside the applied one, so a reader sees both when
      // the agreed rate was cut down.
      return PercentText(rate.annual) + w.open + w.agreedRate + PercentText(rate.agreed) + w.upheld2015;
    case RateOrigin::LendingLpr:
      // The cap's factor comes from the segment's own multiplier through AdjustmentText: 3.85%
      // with a multiplier of 40000 reads LPR 3.85%×4, which explains a rate of 15.40% in front.
      return PercentText(rate.annual) + w.open + w.agreedRate + PercentText(rate.agreed) + w.capBy +
             DayText(rate.since) + LprTermText(LprTerm::OneYear) + w.lpr + w.space + PercentText(rate.table) +
             adjustment + w.close;
    case RateOrigin::Lpr:
      // A space only after the Latin "LPR", as Chinese text sets it.
      return PercentText(rate.annual) + w.open + LprTermText(rate.term) + w.lpr + w.space +
             PercentText(rate.table) + adjustment + w.comma + DayText(rate.since) + w.published;
    case RateOrigin::Benchmark:
      if (rate.form == RateForm::DoubledAnnual) {
        // The annual field is still the single rate here, so it is doubled for the figure in
        // front: 6.00% in the table gives 12.00% with ×2 after the table rate. The multiplier and
        // basis points are not shown in this form.
        return PercentText(PercentRate{rate.annual.units * 2}) + w.open + w.benchmark + TierText(rate.tier) +
               w.space + PercentText(rate.table) + w.times2 + w.comma + DayText(rate.since) + w.since;
      }
      return PercentText(rate.annual) + w.open + w.benchmark + TierText(rate.tier) + w.space +
             PercentText(rate.table) + adjustment + w.comma + DayText(rate.since) + w.since;
  }
  // Reached only by an origin without a case above; the percentage then stands without a source.
  return PercentText(rate.annual);
}

Text CountingText(const InterestResult& result) {
  const Words& w = W();
  const auto count = static_cast<std::size_t>(result.dayCount);
  Text text = w.countingBefore + w.dayCounts[count] + w.countingMiddle + w.dayCountMeanings[count] +
              (result.basis == YearBasis::Days360 ? w.year360 : w.year365);
  if (result.fixOn) text += w.fixedOn + DayText(*result.fixOn) + w.fixedOnAfter;
  return text;
}

// Words one cap; the agreed rate is passed in because the cap itself records only whether it was
// exceeded. The sentence about the excess is added for exceeded caps alone.
Text CapText(const LendingCap& cap, PercentRate agreed) {
  const Words& w = W();
  if (cap.rule == LendingRule::Rule2015) {
    Text text = w.capBefore + w.rule2015;
    if (cap.exceeded) {
      text += w.capAboveBefore + PercentText(agreed) +
              (agreed > kLending2015Void ? w.rule2015Void : w.rule2015Above);
    }
    return text;
  }
  // The cap after ×4= is read from cap.cap and not multiplied here: with an LPR of 3.85% the
  // caller must have stored 15.40%, or the line contradicts itself. A rule other than Rule2015 and
  // FilingDay gets the contract day's wording.
  Text text = w.capBefore + (cap.rule == LendingRule::FilingDay ? w.capFiling : w.capContract) +
              DayText(cap.day) + w.capLpr + PercentText(cap.lpr) + w.times4 + PercentText(cap.cap);
  if (cap.exceeded) text += w.capAboveBefore + PercentText(agreed) + w.capAboveAfter;
  return text;
}

Text OrderText(const InterestResult& result) {
  const Words& w = W();
  // Delayed performance is tested first and overrides result.order, as its order is set by the
  // judicial interpretation named in the text and not by the parties' choice.
  const std::size_t order = result.kind == InterestKind::DelayedPerformance ? 2
                            : result.order == PaymentOrder::PrincipalFirst  ? 1
                                                                            : 0;
  return w.orders[order];
}

std::vector<Text> SummaryTexts(const InterestResult& result) {
  const Words& w = W();
  std::vector<Text> lines;
  // Costs alone are enough for the order line, even without a payment, because they are settled
  // before interest and principal.
  if (!result.payments.empty() || result.costsFen > 0) {
    lines.push_back(w.orderBefore + OrderText(result) + (result.costsFen > 0 ? w.costsFirst : Text()));
  }
  if (result.delay) {
    const DelayParts& parts = *result.delay;
    lines.push_back(w.doubled + FenText(parts.doubledFen) + w.yuan);
    // Days before August 2014 get a line of their own, since their figure follows another rule and
    // is not part of the doubled amount above.
    if (parts.before2014Days > 0) {
      lines.push_back(w.before2014 + IntegerText(parts.before2014Days) + w.before2014After +
                      FenText(parts.before2014Fen) + w.yuan);
    }
    if (parts.ordinaryChoice) {
      // Before 2014-08-01 the 2009 figure holds the ordinary part already.
      lines.push_back(w.ordinaryBefore + ChoiceText(*parts.ordinaryChoice) +
                      (parts.before2014Days > 0 ? w.ordinaryAfter : w.close) + FenText(parts.ordinaryFen) +
                      w.yuan);
    }
    lines.push_back(w.delayTotal + FenText(result.totalFen) + w.yuan);
    if (parts.excludedDays > 0)
      lines.push_back(w.excludedBefore + IntegerText(parts.excludedDays) + w.excludedAfter);
  }
  if (!result.caps.empty()) {
    for (const LendingCap& cap : result.caps) lines.push_back(CapText(cap, result.agreedRate));
    // Three amounts that must add up: interest at the agreed rate, the protected part, and the
    // difference. An agreed 200.00 with 154.00 protected leaves 46.00 above the cap.
    lines.push_back(w.lendingBefore + FenText(result.agreedTotalFen) + w.lendingProtected +
                    FenText(result.totalFen) + w.lendingAbove +
                    FenText(result.agreedTotalFen - result.totalFen) + w.yuan);
  }
  // What is still owed closes the list whatever the kind, so the result has at least this one
  // line. Costs are named only if there were some, even when they have since been paid to zero.
  Text owed =
      w.owedPrincipal + FenText(result.principalOwedFen) + w.owedInterest + FenText(result.interestOwedFen);
  if (result.costsFen > 0) owed += w.owedCosts + FenText(result.costsOwedFen);
  lines.push_back(owed + w.owedTotal + FenText(result.OwedFen()) + w.yuan);
  return lines;
}

// Uses CapText with the same agreed rate as SummaryTexts, so the lines are identical and can be
// matched against it. Empty if no cap is exceeded.
std::vector<Text> UnprotectedCapTexts(const InterestResult& result) {
  std::vector<Text> lines;
  for (const LendingCap& cap : result.caps) {
    if (cap.exceeded) lines.push_back(CapText(cap, result.agreedRate));
  }
  return lines;
}

std::vector<Text> CaveatTexts(const InterestResult& result) {
  const Words& w = W();
  std::vector<Text> texts;
  for (const InterestCaveat& caveat : result.caveats) {
    // There is no default: a new CaveatKind produces no text until it gets a case here.
    switch (caveat.kind) {
      case CaveatKind::AfterNewestLpr:
        texts.push_back(DayText(caveat.day) + w.afterNewest);
        break;
      case CaveatKind::FilingDayUnused:
        texts.push_back(w.filingUnused);
        break;
      case CaveatKind::FiledBefore2020:
        texts.push_back(w.filedBefore + DayText(caveat.day) + w.filedBeforeAfter);
        break;
    }
  }
  return texts;
}

Text NewestLprText(const RateTables& rates) {
  const auto rows = rates.lpr.Rows();
  // Taking the last row of an empty table would be undefined, so this comes first. The last row is
  // read as the newest, which holds only while the table is sorted by ascending day.
  if (rows.empty()) return Text();
  return W().newestLpr + DayText(rows.back().day);
}

// Describes the options as entered, not as parsed: numbers are trimmed but otherwise copied, so
// 1.30 stays 1.30. A multiplier, basis points or a fixed day are added only when present, as in
// 一年期LPR×1.3+50基点.
Text ChoiceText(const RateChoice& choice) {
  const Words& w = W();
  const auto typed = [](const Text& text) { return Trim(text); };
  Text text;
  switch (choice.kind) {
    case InterestKind::Lpr:
      text = LprTermText(choice.lprTerm) + w.lpr;
      break;
    case InterestKind::Benchmark:
    case InterestKind::BenchmarkThenLpr:
      // The kind's value is the index into kinds. Without a chosen tier the brackets say that the
      // period decides it.
      text = w.kinds[static_cast<std::size_t>(choice.kind)] + w.open +
             (choice.tier ? TierText(*choice.tier) : w.periodTier) + w.close;
      break;
    case InterestKind::FixedRate:
      // Returns at once, as does delayed performance, so that a multiplier or fixed day left over
      // in the choice is not shown for kinds that have no such option.
      return w.kinds[3] + typed(choice.annualRate) + w.percent;
    case InterestKind::DelayedPerformance:
      return w.kinds[4];
  }
  if (!typed(choice.multiplier).empty()) text += w.times + typed(choice.multiplier);
  if (choice.kind == InterestKind::Lpr && !typed(choice.basisPoints).empty()) {
    const Text points = typed(choice.basisPoints);
    // A typed minus serves as the sign, so -50 gets no plus and 50 becomes +50. Reading the first
    // character is valid because the condition above rules out an empty text.
    text += (points.View().front() == '-' ? Text() : w.plus) + points + w.points;
  }
  if (choice.fixOn) text += w.fixOnBefore + DayText(*choice.fixOn) + w.fixOnAfter;
  return text;
}

}  // namespace zorvalin
