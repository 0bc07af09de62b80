// The shape of every schedule: at each band bound the fee is the tabled fee
// at that bound (the bound belongs to the lower band), the next band starts
// there without a jump, and over a dense sweep of amounts no fee ever falls.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ios>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "fees/FeeSchedules.h"

namespace zorvalin {
namespace {

struct BoundFee {
  double bound;
  double fee;
};

struct Schedule : test::NamedRow {
  std::function<double(double)> fee;
  std::vector<BoundFee> bounds;
};

std::vector<Schedule> Schedules() {
  return {
      {"Property",
       PropertyCaseFee,
       {{10000, 50},
        {100000, 2300},
        {200000, 4300},
        {500000, 8800},
        {1000000, 13800},
        {2000000, 22800},
        {5000000, 46800},
        {10000000, 81800},
        {20000000, 141800}}},
      {"DivorceBase50", [](double a) { return DivorceCaseFee(a, 50); }, {{200000, 50}}},
      {"DivorceBase300", [](double a) { return DivorceCaseFee(a, 300); }, {{200000, 300}}},
      {"DivorceBase0", [](double a) { return DivorceCaseFee(a, 0); }, {{200000, 0}}},
      {"PersonalityBase100",
       [](double a) { return PersonalityRightsFee(a, 100); },
       {{50000, 100}, {100000, 600}}},
      {"PersonalityBase500",
       [](double a) { return PersonalityRightsFee(a, 500); },
       {{50000, 500}, {100000, 1000}}},
      {"Execution", ExecutionFee, {{10000, 50}, {500000, 7400}, {5000000, 52400}, {10000000, 77400}}},
      // 896000 is where the cap takes over, not a band bound.
      {"Preservation", PreservationFee, {{1000, 30}, {100000, 1020}, {896000, 5000}}},
      // One third of the property fee at its bounds: the product with the
      // double nearest 1/3, rounded once.
      {"PaymentOrder",
       PaymentOrderFee,
       {{10000, 0x1.0aaaaaaaaaaaap+4},
        {100000, 0x1.7f55555555555p+9},
        {200000, 0x1.6655555555555p+10},
        {500000, 0x1.6eaaaaaaaaaaap+11},
        {1000000, 4600},
        {2000000, 7600},
        {5000000, 15600},
        {10000000, 0x1.aa0aaaaaaaaaap+14},
        {20000000, 0x1.7145555555555p+15}}},
  };
}

class ScheduleShape : public ::testing::TestWithParam<Schedule> {};

TEST_P(ScheduleShape, BoundTakesLowerBandAndNextBandStartsThere) {
  const Schedule& s = GetParam();
  for (const BoundFee& b : s.bounds) {
    const double atBound = s.fee(b.bound);
    EXPECT_EQ(atBound, b.fee) << s.name << " at " << b.bound << ": got " << std::hexfloat << atBound;
    // Just above the bound the upper band's formula starts at the same fee:
    // a wrong addend or bound shows as a jump.
    const double above = s.fee(std::nextafter(b.bound, std::numeric_limits<double>::infinity()));
    EXPECT_GE(above, atBound) << s.name << " just above " << b.bound;
    EXPECT_LE(above - atBound, 1e-6) << s.name << " jumps at " << b.bound;
    // A fen below and above, the fee moves by less than the largest rate.
    EXPECT_LE(atBound - s.fee(b.bound - 0.01), 0.01 * 0.025 + 1e-9) << s.name << " below " << b.bound;
    EXPECT_LE(s.fee(b.bound + 0.01) - atBound, 0.01 * 0.025 + 1e-9) << s.name << " above " << b.bound;
  }
}

// Amounts from a fen to far beyond the largest bound: every band stepped
// through, and the doubles right around each bound.
std::vector<double> SweepAmounts(const Schedule& s) {
  std::vector<double> edges = {0.01,     1000,      10000,         50000,   100000,  200000,
                               500000,   896000,    1000000,       2000000, 5000000, 10000000,
                               20000000, 100000000, 99999999999.0, 1e15};
  for (const BoundFee& b : s.bounds) edges.push_back(b.bound);
  std::sort(edges.begin(), edges.end());
  std::vector<double> amounts;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    constexpr int kSteps = 4000;
    for (int k = 0; k < kSteps; ++k) {
      amounts.push_back(edges[i] + (edges[i + 1] - edges[i]) * k / kSteps);
    }
  }
  for (double edge : edges) {
    for (const double offset : {0.0, 0.005, 0.01, 0.1, 1.0}) {
      double below = edge - offset;
      double above = edge + offset;
      for (int k = 0; k < 64; ++k) {
        amounts.push_back(below);
        amounts.push_back(above);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
      }
    }
  }
  std::sort(amounts.begin(), amounts.end());
  return amounts;
}

TEST_P(ScheduleShape, NeverDecreases) {
  const Schedule& s = GetParam();
  const std::vector<double> amounts = SweepAmounts(s);
  double previousAmount = amounts.front();
  double previousFee = s.fee(previousAmount);
  int failures = 0;
  for (const double amount : amounts) {
    const double fee = s.fee(amount);
    if (fee < previousFee && ++failures <= 5) {
      ADD_FAILURE() << s.name << " falls from " << std::hexfloat << previousFee << " at " << previousAmount
                    << " to " << fee << " at " << amount;
    }
    previousAmount = amount;
    previousFee = fee;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSchedules, ScheduleShape, ::testing::ValuesIn(Schedules()), test::RowName());

// The cap never lets the preservation fee exceed 5000, and it holds from the
// amount where the formula reaches 5000.
TEST(PreservationCap, HoldsFromWhereFormulaReachesIt) {
  EXPECT_LT(PreservationFee(std::nextafter(896000.0, 0.0)), 5000.0);
  for (double a = 896000; a < 1e12; a *= 1.37) EXPECT_EQ(PreservationFee(a), 5000.0) << a;
}

}  // namespace
}  // namespace zorvalin
