/*
 * Reads each typed figure as a whole number in its smallest unit, without floating point. The
 * parser's verdict is turned into an InputFault or a value by Verdict, and the readers differ in
 * decimals, limit, sign and what a blank means.
 */
#include "interest/InterestInputs.h"

#include <string_view>

#include "text/NumberParse.h"

namespace zorvalin {

namespace {

ReadNumber Verdict(const FixedPoint& read, bool positive) {
  switch (read.verdict) {
    case FixedPointVerdict::Accepted:
      // The parser accepts 0 and negatives, so this is where they are refused; only basis points
      // let them through.
      if (positive && read.scaled <= 0) return {InputFault::NotPositive};
      return {std::nullopt, read.scaled};
    case FixedPointVerdict::Empty:
      return {InputFault::Empty};
    case FixedPointVerdict::NotANumber:
      return {InputFault::NotANumber};
    case FixedPointVerdict::TooManyPlaces:
      return {InputFault::TooManyPlaces};
    case FixedPointVerdict::TooLarge:
      return {InputFault::TooLarge};
    case FixedPointVerdict::HasUnit:
      return {InputFault::HasUnit};
    case FixedPointVerdict::HasSeparator:
      return {InputFault::HasSeparator};
    case FixedPointVerdict::HasCurrencySign:
      return {InputFault::HasCurrencySign};
  }
  return {InputFault::NotANumber};
}

ReadNumber Read(std::string_view typed, int places, std::int64_t largest, bool positive) {
  return Verdict(ParseFixedPoint(typed, places, largest), positive);
}

// Empty text counts as blank, as does text of plain spaces; a tab does not.
bool IsBlank(std::string_view typed) { return typed.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

ReadNumber ReadYuan(const Text& typed) {
  return Verdict(ParseAmount(typed.View(), 2, kLargestPrincipalFen), true);
}

ReadNumber ReadOptionalYuan(const Text& typed) {
  if (IsBlank(typed.View())) return {std::nullopt, 0};
  return ReadYuan(typed);
}

ReadNumber ReadMultiplier(const Text& typed) {
  // Four decimals are held as a whole number, so 10'000 stands for 1 and 1.3 reads as 13'000.
  if (IsBlank(typed.View())) return {std::nullopt, 10'000};
  return Read(typed.View(), 4, kLargestMultiplier * 10'000, true);
}

ReadNumber ReadBasisPoints(const Text& typed) {
  if (IsBlank(typed.View())) return {std::nullopt, 0};
  return Read(typed.View(), 0, kLargestBasisPoints, false);
}

ReadNumber ReadAnnualRate(const Text& typed) {
  // A blank rate has no default, unlike the multiplier and the basis points.
  const ReadNumber read = Read(typed.View(), 4, kLargestAnnualRatePercent * 10'000, true);
  if (read.fault) return read;
  // Goes from 10^-4 percent to rate units: 3.45 is read as 34'500. The inner division is exact
  // only while kRateUnitsPerPercent is a multiple of 10'000.
  return {std::nullopt, read.value * (kRateUnitsPerPercent / 10'000)};
}

}  // namespace zorvalin
