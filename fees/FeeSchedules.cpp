#include "fees/FeeSchedules.h"

#include <cfloat>
#include <cstddef>

#include "fees/FeeScheduleTables.h"

namespace zorvalin {

// Every product, difference and sum below is rounded to a 64-bit significand
// (x87 extended), then the fee is rounded to double once. The last bits of a
// fee decide the displayed fen at a half fen, so this precision and the exact
// tabled form of each band are part of the result.
static_assert(LDBL_MANT_DIG == 64, "the fee formulas need a 64-bit-significand long double");

namespace {

using Wide = long double;

// The offsets and rates of the formulas as the program wrote them by hand
// before the tables, band by band: a table that derives any other figure, a
// band of the other form (its offset differs by from × rate) or bands that do
// not meet fails to compile.
struct Written {
  std::int64_t offset;
  double rate;
};

template <std::size_t N>
constexpr bool Derives(const FeeScheduleTable& table, const Written (&written)[N]) {
  if (table.bands.size() != N || table.bands.back().to != kNoLimit) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (i + 1 < N && table.bands[i].to != table.bands[i + 1].from) return false;
    if (OffsetThousandths(table, i) % 1000 != 0 || Offset(table, i) != written[i].offset) return false;
    if (table.bands[i].rate != written[i].rate) return false;
  }
  return true;
}

static_assert(Derives(kPropertySchedule, {{-200, 0.025},
                                          {300, 0.02},
                                          {1300, 0.015},
                                          {3800, 0.01},
                                          {4800, 0.009},
                                          {6800, 0.008},
                                          {11800, 0.007},
                                          {21800, 0.006},
                                          {41800, 0.005}}));
static_assert(Derives(kDivorceSchedule, {{0, 0.005}}));
static_assert(Derives(kPersonalitySchedule, {{0, 0.01}, {500, 0.005}}));
static_assert(Derives(kExecutionSchedule, {{-100, 0.015}, {7400, 0.01}, {52400, 0.005}, {77400, 0.001}}));
static_assert(Derives(kPreservationSchedule, {{20, 0.01}, {1020, 0.005}}));

// A rate is the double nearest its decimal, widened exactly; the extended
// value nearest the decimal (0.025L) would give other fees.
constexpr Wide Rate(double rate) { return static_cast<Wide>(rate); }

constexpr double Round(Wide value) { return static_cast<double>(value); }

// The fee of a table for the amount: the band that holds it (a bound belongs
// to the lower band; compared as doubles, as the amount is one) in its form,
// then the base, as a separate last addition:
//   ((amount - subtract) × rate + offset) + base
// with subtract 0 for the whole-amount form and base 0 without a base. The
// operations with those exact zeros change no bit, so every band evaluates as
// its own hand-written formula did: amount × rate + offset, (amount - from) ×
// rate + offset, and (amount - from) × rate + base or, for personality's top
// band, ((amount - 100000) × rate + 500) + base, which folding 500 and the
// base into one addend could change in the last bit.
double TableFee(const FeeScheduleTable& table, double amount, std::int32_t base) {
  for (std::size_t i = table.bands.size(); i-- > 0;) {
    const FeeBand& band = table.bands[i];
    if (!(amount > static_cast<double>(band.from))) continue;
    const Wide subtract = band.form == BandForm::kPartAbove ? static_cast<Wide>(band.from) : Wide{0};
    const Wide offset = static_cast<Wide>(Offset(table, i));
    return Round(((Wide{amount} - subtract) * Rate(band.rate) + offset) + static_cast<Wide>(base));
  }
  return table.fixed.isBase ? static_cast<double>(base) : static_cast<double>(table.fixed.figure);
}

}  // namespace

double PropertyCaseFee(double amount) { return TableFee(kPropertySchedule, amount, 0); }

double DivorceCaseFee(double amount, std::int32_t divorceBase) {
  return TableFee(kDivorceSchedule, amount, divorceBase);
}

double PersonalityRightsFee(double amount, std::int32_t personalityBase) {
  return TableFee(kPersonalitySchedule, amount, personalityBase);
}

double ExecutionFee(double amount) { return TableFee(kExecutionSchedule, amount, 0); }

double PreservationFee(double amount) {
  const double value = TableFee(kPreservationSchedule, amount, 0);
  // The cap looks at the value as a double, as it is stored.
  const double cap = static_cast<double>(kPreservationSchedule.cap);
  return value > cap ? cap : value;
}

double PaymentOrderFee(double amount) {
  // A product with the double nearest 1/3, not a division by 3: the two differ
  // in the last bit (16.666666666666664 against 16.666666666666668 for 50).
  return Round(Wide{PropertyCaseFee(amount)} * Rate(1.0 / 3.0));
}

}  // namespace zorvalin
