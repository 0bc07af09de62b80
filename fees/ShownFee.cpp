#include "fees/ShownFee.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "fees/AmountText.h"
#include "text/NumberText.h"

namespace zorvalin {

static_assert(LDBL_MANT_DIG == 64, "the distance to a half fen needs a 64-bit-significand long double");

namespace {

// Whether the double lies so near a half fen that the fee may lie exactly on
// one: only then is the exact value asked for, and it alone tells. The
// schedules' double is off the exact fee by a few units in the last place of
// the terms they add (a band's share: at most the fee plus the largest
// constant, 77400 yuan); the margin, 2^-40 of the fee plus a million yuan, is
// thousands of times that.
bool NearHalfFen(double computed) {
  const long double magnitude = std::fabs(static_cast<long double>(computed));
  const long double hundredths = magnitude * 100;  // exact: 53 + 7 significant bits
  const long double fromHalf = std::fabs(hundredths - std::floor(hundredths) - 0.5L);
  const long double margin = (magnitude + 1e6L) * 100 * 0x1p-40L;
  return fromHalf <= margin;
}

}  // namespace

ShownFee ShowFee(double computed, const ExactFeeSource& exact) {
  ShownFee shown{computed, TwoDecimalHundredths(computed)};
  if (!shown.fen || !NearHalfFen(computed)) return shown;
  try {
    const std::optional<ExactAmount> value = exact();
    if (!value || !value->HalfFen()) return shown;
    const ExactInteger fen = value->RoundedFen();
    if (fen >= std::numeric_limits<std::int64_t>::min() && fen <= std::numeric_limits<std::int64_t>::max()) {
      shown.fen = static_cast<std::int64_t>(fen);
    }
  } catch (const std::overflow_error&) {
    // An exact value beyond 128 bits decides nothing; the double's fen stays.
  }
  return shown;
}

Text FeeText(const ShownFee& fee, DisplayMode mode) {
  return fee.fen ? FenResultText(*fee.fen, mode) : ResultText(fee.computed, mode);
}

}  // namespace zorvalin
