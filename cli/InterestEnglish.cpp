/*
 * Puts refusals and caveats of an interest computation into short English clauses with no closing
 * full stop. EnglishOfRefusal chooses the clause by kind; for bad input it joins a subject from
 * FieldOf to a predicate from FaultOf, both read from the same refusal. EnglishOfCaveat does the
 * same for a result that was computed but needs a remark. Nothing here keeps state, so the calls
 * may come in any order.
 */
#include "cli/InterestEnglish.h"

#include <string>

#include "cli/DayText.h"
#include "interest/InterestInputs.h"
#include "interest/InterestTexts.h"
#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

std::string Day(std::chrono::sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

// Gives the subject of a bad-input message. The payment number is held from zero and shown from
// one, so payment 0 reads "payment 1". A field value outside the cases falls through to "the
// amount".
std::string FieldOf(const InterestRefusal& refusal) {
  switch (refusal.field) {
    case InputField::Principal:
      return "the amount";
    case InputField::Payment:
      return "payment " + std::to_string(refusal.payment + 1);
    case InputField::Multiplier:
      return "the multiplier";
    case InputField::BasisPoints:
      return "the basis points";
    case InputField::AnnualRate:
      return "the rate";
    case InputField::Costs:
      return "the amount of costs";
  }
  return "the amount";
}

// Each predicate starts with a space because the caller appends it straight to FieldOf: "payment
// 2" + " is empty".
std::string FaultOf(const InterestRefusal& refusal) {
  // These three fields are sums in yuan, so they share the two-decimal rule and one upper limit
  // below.
  const bool money = refusal.field == InputField::Principal || refusal.field == InputField::Payment ||
                     refusal.field == InputField::Costs;
  switch (refusal.fault) {
    case InputFault::Empty:
      return " is empty";
    case InputFault::NotANumber:
      return " is not a number";
    case InputFault::NotPositive:
      return " must be greater than 0";
    case InputFault::HasUnit:
      return " carries a unit: write the figure in yuan alone (1500000, not 150万)";
    case InputFault::HasSeparator:
      return " has a thousands separator: write the figure without it (1000000, not 1,000,000)";
    case InputFault::HasCurrencySign:
      return " has a currency sign: write the figure alone (100, not ￥100)";
    case InputFault::TooManyPlaces:
      // The multiplier and the annual rate are what is left for the last branch, with four
      // decimals.
      return money                                      ? " has more than two decimals"
             : refusal.field == InputField::BasisPoints ? " is not a whole number"
                                                        : " has more than four decimals";
    // Money limits are held in fen, so the division by 100 gives whole yuan. Basis points may be
    // negative, hence their message names both ends of the range instead of a ceiling.
    case InputFault::TooLarge:
      // The limits as the reading of the inputs has them.
      return money ? " is above " + std::to_string(kLargestPrincipalFen / 100) + " yuan"
             : refusal.field == InputField::Multiplier ? " is above " + std::to_string(kLargestMultiplier)
             : refusal.field == InputField::BasisPoints
                 ? " lies outside " + std::to_string(-kLargestBasisPoints) + " to " +
                       std::to_string(kLargestBasisPoints)
                 : " is above " + std::to_string(kLargestAnnualRatePercent) + "%";
  }
  return " is not a number";
}

}  // namespace

std::string EnglishOfRefusal(const InterestRefusal& refusal) {
  // Prefixes only the kinds that the ordinary part's own rate or input can also cause; the others
  // leave it out.
  const std::string part = refusal.ordinary ? "the ordinary part: " : "";
  // One field numbers both payments and excluded spans, depending on the kind; here too zero
  // becomes 1 for the reader.
  const std::string index = std::to_string(refusal.payment + 1);
  switch (refusal.kind) {
    case RefusalKind::BadInput:
      return part + FieldOf(refusal) + FaultOf(refusal);
    case RefusalKind::NegativeRate:
      return part + "the LPR plus the basis points falls below 0";
    case RefusalKind::PeriodReversed:
      return "TO lies before FROM";
    case RefusalKind::PaymentOutsidePeriod:
      return "payment " + index + " lies outside FROM to TO";
    case RefusalKind::PaymentAboveOwed:
      return "payment " + index + " (" + Day(refusal.day) +
             ") is more than the principal, interest and costs owed on its day";
    case RefusalKind::BeforeLpr:
      return part + Day(refusal.day) + " lies before 2019-08-20, the first LPR; use --benchmark-then-lpr";
    case RefusalKind::BeforeBenchmark:
      return part + Day(refusal.day) + " lies before 1989-02-01, the first benchmark rate held";
    case RefusalKind::NeedsFilingDay:
      return "a contract made before 2020-08-20 is protected from that day up to 4 x the one-year LPR "
             "of the filing day: give --filed";
    case RefusalKind::SpanReversed:
      return "excluded span " + index + " ends before it starts";
    case RefusalKind::SpanOutsidePeriod:
      return "excluded span " + index + " lies outside FROM to TO";
    case RefusalKind::OrdinaryKind:
      return "the ordinary part takes the LPR, the benchmark, the benchmark then the LPR or a fixed rate";
  }
  // Reached only by a kind outside the cases, so that the caller still gets a non-empty message.
  return "refused";
}

// The result is left unnamed because no clause draws on it; the day, where one is quoted, comes
// from the caveat. A kind outside the cases gives an empty string.
std::string EnglishOfCaveat(const InterestCaveat& caveat, const InterestResult&) {
  switch (caveat.kind) {
    case CaveatKind::AfterNewestLpr:
      return "no LPR after " + Day(caveat.day) + " is held; its rates were used, check them";
    case CaveatKind::FilingDayUnused:
      return "the filing day changes nothing here and was not used";
    case CaveatKind::FiledBefore2020:
      return "filed on " + Day(caveat.day) + ", before 2020-08-20: the 2015 rule (24%) throughout";
  }
  return "";
}

}  // namespace zorvalin::cli
