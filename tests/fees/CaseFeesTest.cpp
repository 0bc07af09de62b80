// The case acceptance fees with the payment mode applied: in full they are the
// schedules' own figures, halved exactly half of them, bit for bit.

#include <gtest/gtest.h>

#include <cstdint>

#include "fees/CaseFees.h"
#include "fees/FeeSchedules.h"
#include "tests/fees/DoubleText.h"

namespace zorvalin {
namespace {

using test::Hex;

struct Case {
  double amount;
  std::int32_t divorceBase;
  std::int32_t personalityBase;
};

// Amounts on and around the bands' edges, with both ends of the base ranges.
constexpr Case kCases[] = {
    {0.01, 50, 100},     {1, 50, 100},           {10000, 50, 100},          {10000.01, 300, 500},
    {50000.01, 50, 500}, {150000, 50, 100},      {200000.01, 300, 100},     {1000000, 120, 300},
    {12345.67, 50, 100}, {99999999.99, 50, 100}, {2000000000.05, 300, 500}, {1e11 - 0.01, 50, 100},
};

TEST(CaseAcceptanceFees, InFullAreTheSchedulesAndHalvedExactlyHalf) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.amount);
    const CaseFees full = CaseAcceptanceFees(c.amount, c.divorceBase, c.personalityBase, PaymentMode::Full);
    EXPECT_EQ(Hex(full.property), Hex(PropertyCaseFee(c.amount)));
    EXPECT_EQ(Hex(full.divorce), Hex(DivorceCaseFee(c.amount, c.divorceBase)));
    EXPECT_EQ(Hex(full.personality), Hex(PersonalityRightsFee(c.amount, c.personalityBase)));
    const CaseFees half = CaseAcceptanceFees(c.amount, c.divorceBase, c.personalityBase, PaymentMode::Half);
    EXPECT_EQ(Hex(half.property), Hex(full.property / 2));
    EXPECT_EQ(Hex(half.divorce), Hex(full.divorce / 2));
    EXPECT_EQ(Hex(half.personality), Hex(full.personality / 2));
  }
}

TEST(CaseAcceptanceFees, OfAWorkedAmount) {
  // 150000 in full: property 50 + 90000 × 2.5% + 50000 × 2% = 3300; divorce,
  // the base alone up to 200000 = 50; personality rights 100 + 50000 × 1% +
  // 50000 × 0.5% = 850. Halved: 1650, 25 and 425.
  const CaseFees half = CaseAcceptanceFees(150000, 50, 100, PaymentMode::Half);
  EXPECT_EQ(Hex(half.property), Hex(1650.0));
  EXPECT_EQ(Hex(half.divorce), Hex(25.0));
  EXPECT_EQ(Hex(half.personality), Hex(425.0));
}

}  // namespace
}  // namespace zorvalin
