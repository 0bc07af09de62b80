#include "cli/InterestEnglish.h"

#include "cli/DayText.h"
#include "interest/InterestTexts.h"
#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

std::string Day(std::chrono::sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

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
  }
  return "the amount";
}

std::string FaultOf(const InterestRefusal& refusal) {
  const bool money = refusal.field == InputField::Principal || refusal.field == InputField::Payment;
  switch (refusal.fault) {
    case InputFault::Empty:
      return " is empty";
    case InputFault::NotANumber:
      return " is not a number";
    case InputFault::NotPositive:
      return " must be greater than 0";
    case InputFault::TooManyPlaces:
      return money                                      ? " has more than two decimals"
             : refusal.field == InputField::BasisPoints ? " is not a whole number"
                                                        : " has more than four decimals";
    case InputFault::TooLarge:
      return money                                      ? " is above 99999999999 yuan"
             : refusal.field == InputField::Multiplier  ? " is above 100"
             : refusal.field == InputField::BasisPoints ? " lies outside -10000 to 10000"
                                                        : " is above 1000%";
  }
  return " is not a number";
}

}  // namespace

std::string EnglishOfRefusal(const InterestRefusal& refusal) {
  switch (refusal.kind) {
    case RefusalKind::BadInput:
      return FieldOf(refusal) + FaultOf(refusal);
    case RefusalKind::NegativeRate:
      return "the LPR plus the basis points falls below 0";
    case RefusalKind::PeriodReversed:
      return "TO lies before FROM";
    case RefusalKind::PaymentOutsidePeriod:
      return "payment " + std::to_string(refusal.payment + 1) + " lies outside FROM to TO";
    case RefusalKind::PaymentsAbovePrincipal:
      return "the payments add up to more than the amount";
    case RefusalKind::BeforeLpr:
      return Day(refusal.day) + " lies before 2019-08-20, the first LPR; use --benchmark-then-lpr";
    case RefusalKind::BeforeBenchmark:
      return Day(refusal.day) + " lies before 1989-02-01, the first benchmark rate held";
  }
  return "refused";
}

std::string EnglishOfCaveat(const InterestCaveat& caveat, const InterestResult& result) {
  switch (caveat.kind) {
    case CaveatKind::AfterNewestLpr:
      return "no LPR after " + Day(caveat.day) + " is held; its rates were used, check them";
    case CaveatKind::DelayBefore2014:
      return std::to_string(caveat.days) +
             " delay days before 2014-08-01 follow the 2009 rule (the benchmark x 2): " +
             Utf8FromCp936(FenText(caveat.fen)) + " yuan";
    case CaveatKind::AboveCap:
      return "the rate is above the private-lending cap of " + Utf8FromCp936(PercentText(result.cap->cap));
    case CaveatKind::CapNeedsFilingDay:
      return "a contract before 2019-08-20 takes the cap of the filing day: give --filed";
    case CaveatKind::FilingBeforeLpr:
      return "the filing day " + Day(caveat.day) + " lies before 2019-08-20: no cap";
  }
  return "";
}

}  // namespace zorvalin::cli
