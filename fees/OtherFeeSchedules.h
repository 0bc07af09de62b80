#pragma once
// The two fees beside the six schedules that are computed from an amount:
// an intellectual-property civil case with an amount in dispute, and a
// bankruptcy case on the total of the bankrupt's property. Pure functions of
// the amount in yuan, greater than 0, with the arithmetic of the six.

namespace zorvalin {

// The property case fee of the amount in dispute, to the bit.
double IntellectualPropertyCaseFee(double amount);

// The property case fee of the bankrupt's property, halved as the case
// acceptance page halves a fee (the double fee times 0.5, which is exact),
// and never more than 300000: a halved fee above 300000 as a double gives
// exactly 300000. The cap takes over just above 111640000 yuan, whose halved
// fee is exactly 300000.
double BankruptcyFee(double amount);

}  // namespace zorvalin
