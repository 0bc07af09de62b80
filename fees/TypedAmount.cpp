/*
 * Checks a typed amount in stages, for emptiness, length, number and sign, and returns the first
 * verdict that applies.
 */
#include "fees/TypedAmount.h"

#include "text/NumberParse.h"

namespace zorvalin {

TypedAmount ReadTypedAmount(const Text& typed) {
  if (typed.empty()) return {AmountVerdict::Empty, 0.0};
  // Counts bytes, spaces included, before any parsing: eleven pass and twelve do not.
  if (typed.size() > kAmountBoxMaxBytes) return {AmountVerdict::TooLong, 0.0};
  double amount = 0.0;
  try {
    amount = ParseDecimal(typed.View());
  } catch (const ParseError&) {
    return {AmountVerdict::NotANumber, 0.0};
  }
  // 0, -0 and every negative amount.
  if (!(amount > 0)) return {AmountVerdict::NotPositive, 0.0};
  return {AmountVerdict::Accepted, amount};
}

}  // namespace zorvalin
