// The two computed fees of the other fee kinds, bit for bit: the bankruptcy
// fee (the property fee halved, capped at 300000) at every band bound, a fen
// above it, and a fen either side of the amount where the cap takes over; the
// intellectual-property fee where the property fee's last bit matters.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fees/DoubleText.h"
#include "tests/support/TableRows.h"

#include "fees/AmountText.h"
#include "fees/FeeSchedules.h"
#include "fees/FeeWorking.h"
#include "fees/OtherFeeSchedules.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

using test::Decimal17;
using test::Hex;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The last amount whose halved property fee is not above the cap: its
// property fee is exactly 600000.
constexpr double kCapAmount = 111640000;

struct FeeCase : test::NamedRow {
  std::function<double(double)> fee;
  double amount;
  double expected;         // exact double
  const char* expected17;  // the same double written with %.17g
};

std::function<double(double)> Bankruptcy() { return BankruptcyFee; }
std::function<double(double)> IntellectualProperty() { return IntellectualPropertyCaseFee; }

class OtherFeeTable : public ::testing::TestWithParam<FeeCase> {};

TEST_P(OtherFeeTable, FeeIsExactDouble) {
  const FeeCase& c = GetParam();
  const double fee = c.fee(c.amount);
  EXPECT_EQ(fee, c.expected) << "got " << Hex(fee) << " (" << Decimal17(fee) << "), want " << Hex(c.expected)
                             << " (" << c.expected17 << ")";
  EXPECT_EQ(Decimal17(c.expected), c.expected17) << "row's hexfloat and decimal disagree";
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, OtherFeeTable,
    ::testing::ValuesIn(std::vector<FeeCase>{
        // Bankruptcy fee: half the property band's fee at each bound, and a
        // fen above it where the halved last bits show.
        {"Bankruptcy_0_01", Bankruptcy(), 0.01, 0x1.9p+4, "25"},
        {"Bankruptcy_10000", Bankruptcy(), 10000, 0x1.9p+4, "25"},
        {"Bankruptcy_10000_01", Bankruptcy(), 10000.01, 0x1.900083126e97cp+4, "25.000125000000011"},
        {"Bankruptcy_10001_40", Bankruptcy(), 10001.40, 0x1.9047ae147ae15p+4, "25.017500000000002"},
        {"Bankruptcy_100000", Bankruptcy(), 100000, 1150, "1150"},
        {"Bankruptcy_100000_01", Bankruptcy(), 100000.01, 0x1.1f8001a36e2ebp+10, "1150.0001"},
        {"Bankruptcy_200000", Bankruptcy(), 200000, 2150, "2150"},
        {"Bankruptcy_200000_01", Bankruptcy(), 200000.01, 0x1.0cc0009d49518p+11, "2150.0000749999999"},
        {"Bankruptcy_500000", Bankruptcy(), 500000, 4400, "4400"},
        {"Bankruptcy_500000_01", Bankruptcy(), 500000.01, 0x1.130000346dc5dp+12, "4400.0000499999996"},
        {"Bankruptcy_1000000", Bankruptcy(), 1000000, 6900, "6900"},
        {"Bankruptcy_1000000_01", Bankruptcy(), 1000000.01, 0x1.af40002f2f987p+12, "6900.0000449999998"},
        {"Bankruptcy_2000000", Bankruptcy(), 2000000, 11400, "11400"},
        {"Bankruptcy_2000000_01", Bankruptcy(), 2000000.01, 0x1.64400014f8b59p+13, "11400.000040000001"},
        {"Bankruptcy_5000000", Bankruptcy(), 5000000, 23400, "23400"},
        {"Bankruptcy_5000000_01", Bankruptcy(), 5000000.01, 0x1.6da000092ccf7p+14, "23400.000035000001"},
        {"Bankruptcy_10000000", Bankruptcy(), 10000000, 40900, "40900"},
        {"Bankruptcy_10000000_01", Bankruptcy(), 10000000.01, 0x1.3f880003eea21p+15, "40900.000030000003"},
        {"Bankruptcy_20000000", Bankruptcy(), 20000000, 70900, "70900"},
        {"Bankruptcy_20000000_01", Bankruptcy(), 20000000.01, 0x1.14f40001a36e3p+16, "70900.000025000001"},
        {"Bankruptcy_100000000", Bankruptcy(), 100000000, 270900, "270900"},
        // The cap, a fen either side of where it takes over.
        {"Bankruptcy_111639999_99_BelowCap", Bankruptcy(), 111639999.99, 0x1.24f7ffff97247p+18,
         "299999.99997499998"},
        {"Bankruptcy_111640000_ReachesCap", Bankruptcy(), kCapAmount, 300000, "300000"},
        {"Bankruptcy_111640000_01_Capped", Bankruptcy(), 111640000.01, 300000, "300000"},
        {"Bankruptcy_99999999999_Capped", Bankruptcy(), 99999999999, 300000, "300000"},
        // Intellectual-property civil case with an amount: the property fee.
        {"IntellectualProperty_0_01", IntellectualProperty(), 0.01, 0x1.9p+5, "50"},
        {"IntellectualProperty_10000_01", IntellectualProperty(), 10000.01, 0x1.900083126e97cp+5,
         "50.000250000000023"},
        {"IntellectualProperty_10001_40", IntellectualProperty(), 10001.40, 0x1.9047ae147ae15p+5,
         "50.035000000000004"},
        {"IntellectualProperty_10009_80", IntellectualProperty(), 10009.80, 0x1.91f5c28f5c28fp+5,
         "50.244999999999997"},
        {"IntellectualProperty_150000", IntellectualProperty(), 150000, 3300, "3300"},
        {"IntellectualProperty_20000000_01", IntellectualProperty(), 20000000.01, 0x1.14f40001a36e3p+17,
         "141800.00005"},
        {"IntellectualProperty_99999999999", IntellectualProperty(), 99999999999, 0x1.dce0847feb852p+28,
         "500041799.995"},
    }),
    test::RowName());

// 111640000 is exactly where the halved fee first goes beyond 300000: there
// it is exactly 300000, and at the very next double it is already above, so
// every amount from there on is capped.
TEST(BankruptcyCap, TakesOverJustAboveWhereTheHalvedFeeReaches300000) {
  EXPECT_EQ(PropertyCaseFee(kCapAmount) * 0.5, 300000.0);
  const double justAbove = std::nextafter(kCapAmount, kInf);
  EXPECT_GT(PropertyCaseFee(justAbove) * 0.5, 300000.0) << "the cap would not act here";
  EXPECT_EQ(BankruptcyFee(justAbove), 300000.0);
  EXPECT_GT(PropertyCaseFee(111640000.01) * 0.5, 300000.0) << "the cap would not act here";
  for (double a = justAbove; a < 1e15; a *= 1.37) {
    if (BankruptcyFee(a) != 300000.0) {
      ADD_FAILURE() << "not capped at " << Hex(a) << ": " << Hex(BankruptcyFee(a));
      break;
    }
  }
}

// Shown as the other fees page shows a fee: near the cap the figure reaches
// 300000.00 a fen before the cap acts.
TEST(BankruptcyCap, ResultTextsAroundTheCap) {
  const auto shown = [](double amount, DisplayMode mode) {
    return FeeText(Shown(BankruptcyWorking(amount)), mode);
  };
  EXPECT_EQ(shown(111639996, DisplayMode::Plain), "299999.99");
  EXPECT_EQ(shown(111639999.99, DisplayMode::Plain), "300000.00");
  EXPECT_EQ(shown(111640000.01, DisplayMode::Plain), "300000.00");
  EXPECT_EQ(shown(111640000.01, DisplayMode::Chinese), Cp936FromUtf8("三十万元"));
  EXPECT_EQ(shown(10001.40, DisplayMode::Plain), "25.02");
}

// Over a dense sweep the bankruptcy fee never falls and never exceeds the cap.
TEST(BankruptcyShape, NeverFallsNeverExceedsCap) {
  const std::vector<double> edges = {0.01,    10000,    100000,   200000,     500000, 1000000,      2000000,
                                     5000000, 10000000, 20000000, kCapAmount, 1e9,    99999999999.0};
  std::vector<double> amounts;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    constexpr int kSteps = 4000;
    for (int k = 0; k < kSteps; ++k) amounts.push_back(edges[i] + (edges[i + 1] - edges[i]) * k / kSteps);
  }
  for (const double edge : edges) {
    double below = edge;
    double above = edge;
    for (int k = 0; k < 64; ++k) {
      amounts.push_back(below = std::nextafter(below, 0.0));
      amounts.push_back(above = std::nextafter(above, kInf));
    }
  }
  std::sort(amounts.begin(), amounts.end());
  double previous = BankruptcyFee(amounts.front());
  int failures = 0;
  for (const double amount : amounts) {
    const double fee = BankruptcyFee(amount);
    if ((fee < previous || fee > 300000.0) && ++failures <= 5) {
      ADD_FAILURE() << "at " << Hex(amount) << ": " << Hex(fee) << " after " << Hex(previous);
    }
    previous = fee;
  }
}

}  // namespace
}  // namespace zorvalin
