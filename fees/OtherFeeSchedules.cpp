#include "fees/OtherFeeSchedules.h"

#include "fees/FeeScheduleTables.h"
#include "fees/FeeSchedules.h"

namespace zorvalin {

double IntellectualPropertyCaseFee(double amount) { return PropertyCaseFee(amount); }

double BankruptcyFee(double amount) {
  // Halving a double is exact, so any precision gives this same half, and it
  // is the figure the case acceptance page shows for 减半交纳.
  const double half = PropertyCaseFee(amount) * 0.5;
  const double cap = static_cast<double>(kBankruptcyFee.cap);
  return half > cap ? cap : half;
}

}  // namespace zorvalin
