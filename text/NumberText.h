#pragma once
// Texts of numbers: trimming, integer text, the 15-digit general float text
// and the "0.00" format.

#include <cstdint>
#include <optional>

#include "text/Text.h"

namespace zorvalin {

// Removes leading and trailing bytes whose codes are at most that of the space.
Text Trim(const Text& text);

// A minus sign for negatives, no leading zeros, no grouping.
Text IntegerText(std::int64_t value);

// A value counted in units of 10^-places (places 1 to 18): its decimal
// text with at least minPlaces decimals and no trailing zeros past them
// (12345, 2, 2 -> "123.45"; 500500000, 8, 2 -> "5.005"; -5, 2, 2 -> "-0.05").
Text FixedPointText(std::int64_t scaled, int places, int minPlaces);

// The general form with 15 significant digits: plain digits below 10^15
// ("999999999999999", "0.5"), the exponent form from there on ("1E15",
// "1.5E18"). Not-a-number and the infinities give "NAN", "INF" and "-INF".
Text GeneralFloatText(double value);

// The pattern "0.00": the value taken to 18 significant digits, then rounded
// half up at the second decimal ("0.125" -> "0.13", 2.675 -> "2.67"). Zero is
// written "0.00" without a sign. From 10^18 on (and for not-a-number and the
// infinities) the result is GeneralFloatText(value).
Text TwoDecimalText(double value);

// The hundredths that TwoDecimalText writes, as a count: 1234567 for
// "12345.67", 0 for "0.00". Nothing for a value whose count of hundredths
// would not fit 64 bits (from about 9.2 * 10^16 on), nor for not-a-number
// and the infinities.
std::optional<std::int64_t> TwoDecimalHundredths(double value);

}  // namespace zorvalin
