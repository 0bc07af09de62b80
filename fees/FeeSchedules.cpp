#include "fees/FeeSchedules.h"

#include <cfloat>

namespace zorvalin {

// Every product, difference and sum below is rounded to a 64-bit significand
// (x87 extended), then the fee is rounded to double once. The last bits of a
// fee decide the displayed fen at a half fen, so this precision and the exact
// tabled form of each band are part of the result.
static_assert(LDBL_MANT_DIG == 64, "the fee formulas need a 64-bit-significand long double");

namespace {

using Wide = long double;

// A rate is the double nearest its decimal, widened exactly; the extended
// value nearest the decimal (0.025L) would give other fees.
constexpr Wide Rate(double rate) { return static_cast<Wide>(rate); }

constexpr double Round(Wide value) { return static_cast<double>(value); }

}  // namespace

double PropertyCaseFee(double amount) {
  const Wide a = amount;
  if (amount > 20000000.0) return Round(a * Rate(0.005) + 41800);
  if (amount > 10000000.0) return Round(a * Rate(0.006) + 21800);
  if (amount > 5000000.0) return Round(a * Rate(0.007) + 11800);
  if (amount > 2000000.0) return Round(a * Rate(0.008) + 6800);
  if (amount > 1000000.0) return Round(a * Rate(0.009) + 4800);
  if (amount > 500000.0) return Round(a * Rate(0.01) + 3800);
  if (amount > 200000.0) return Round(a * Rate(0.015) + 1300);
  if (amount > 100000.0) return Round(a * Rate(0.02) + 300);
  if (amount > 10000.0) return Round(a * Rate(0.025) - 200);
  return 50.0;
}

double DivorceCaseFee(double amount, std::int32_t divorceBase) {
  if (amount > 200000.0) return Round((Wide{amount} - 200000) * Rate(0.005) + static_cast<Wide>(divorceBase));
  return static_cast<double>(divorceBase);
}

double PersonalityRightsFee(double amount, std::int32_t personalityBase) {
  const Wide a = amount;
  const Wide base = static_cast<Wide>(personalityBase);
  if (amount > 100000.0) return Round((a - 100000) * Rate(0.005) + 500 + base);
  if (amount > 50000.0) return Round((a - 50000) * Rate(0.01) + base);
  return static_cast<double>(personalityBase);
}

double ExecutionFee(double amount) {
  const Wide a = amount;
  if (amount > 10000000.0) return Round((a - 10000000) * Rate(0.001) + 77400);
  if (amount > 5000000.0) return Round((a - 5000000) * Rate(0.005) + 52400);
  if (amount > 500000.0) return Round((a - 500000) * Rate(0.01) + 7400);
  if (amount > 10000.0) return Round(a * Rate(0.015) - 100);
  return 50.0;
}

double PreservationFee(double amount) {
  const Wide a = amount;
  double value = 30.0;
  if (amount > 100000.0) {
    value = Round((a - 100000) * Rate(0.005) + 1020);
  } else if (amount > 1000.0) {
    value = Round(a * Rate(0.01) + 20);
  }
  // The cap looks at the value as a double, as it is stored.
  return value > 5000.0 ? 5000.0 : value;
}

double PaymentOrderFee(double amount) {
  // A product with the double nearest 1/3, not a division by 3: the two differ
  // in the last bit (16.666666666666664 against 16.666666666666668 for 50).
  return Round(Wide{PropertyCaseFee(amount)} * Rate(1.0 / 3.0));
}

}  // namespace zorvalin
