#pragma once
// What the fee pages' amount boxes take: at most eleven bytes of code page
// 936, a decimal number (spaces around it allowed), greater than 0.

#include <cstddef>
#include "text/Text.h"

namespace zorvalin {

// The boxes' length limit, in code page 936 bytes: a Chinese character takes two.
inline constexpr std::size_t kAmountBoxMaxBytes = 11;

enum class AmountVerdict {
  Accepted,
  Empty,        // the pages compute nothing and change nothing
  TooLong,      // the box refuses such a text whole; it never reaches a page
  NotANumber,   // the pages empty the box, silently
  NotPositive,  // the pages empty the box, silently
};

struct TypedAmount {
  AmountVerdict verdict;
  double amount;  // the parsed amount, when accepted
};

// The typed text (code page 936) as the fee pages read it. A value beyond
// the range of a double counts as not a number.
TypedAmount ReadTypedAmount(const Text& typed);

}  // namespace zorvalin
