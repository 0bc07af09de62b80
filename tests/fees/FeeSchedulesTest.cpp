// The fee of each schedule at the amounts where a last-bit slip would show:
// band bounds, a fen above them, half-fen figures. Every expected fee is the
// exact double (hexfloat); its 17-digit decimal form is checked too, so a typo
// in either column fails the row.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fees/DoubleText.h"
#include "tests/support/TableRows.h"

#include "fees/FeeSchedules.h"

namespace zorvalin {
namespace {

using test::Decimal17;
using test::Hex;

// The test passes amount to fee and compares the result with expected. fee takes nothing but the
// amount, so a schedule that also needs a base has it bound beforehand by the functions below.
struct FeeCase : test::NamedRow {
  std::function<double(double)> fee;
  double amount;
  double expected;         // exact double
  // Compared as text, so it must be spelled just as %.17g prints it: no trailing zeros ("50",
  // "300.005"), and the last digits as they fall ("50.035000000000004", not "50.035").
  const char* expected17;  // the same double written with %.17g
};

std::function<double(double)> Property() { return PropertyCaseFee; }
// The base is captured by value because the returned function outlives this call: it is stored in
// a row of kFeeCases and runs only when the test does. It is signed so that rows can pass a
// negative base, such as -7.
std::function<double(double)> Divorce(std::int32_t base) {
  return [base](double a) { return DivorceCaseFee(a, base); };
}
std::function<double(double)> Personality(std::int32_t base) {
  return [base](double a) { return PersonalityRightsFee(a, base); };
}
std::function<double(double)> Execution() { return ExecutionFee; }
std::function<double(double)> Preservation() { return PreservationFee; }
std::function<double(double)> PaymentOrder() { return PaymentOrderFee; }

class FeeTable : public ::testing::TestWithParam<FeeCase> {};

// The comparison has no tolerance, so a result one unit off in the last place fails. The message
// prints both doubles in hexfloat and in 17 digits, since fewer digits could make two neighbouring
// doubles look the same.
TEST_P(FeeTable, FeeIsExactDouble) {
  const FeeCase& c = GetParam();
  const double fee = c.fee(c.amount);
  EXPECT_EQ(fee, c.expected) << "got " << Hex(fee) << " (" << Decimal17(fee) << "), want " << Hex(c.expected)
                             << " (" << c.expected17 << ")";
  // Checks the row, not the fee. Seventeen significant digits tell any two doubles apart, so the
  // two columns agree only when they name the same double. When adding a row, fill in both.
  EXPECT_EQ(Decimal17(c.expected), c.expected17) << "row's hexfloat and decimal disagree";
}

// An underscore in a name stands for the decimal point: Property_10000_01 is the amount 10000.01.
// Figures follow from the bands, as for Property_150000: 50 + 90000 × 2.5% + 50000 × 2% = 3300.
// Where the sum has no exact double, the expected value is the particular neighbour the schedule's
// arithmetic gives, so a change in the order of operations can fail a row though the formula stays
// the same.
const std::vector<FeeCase> kFeeCases = {
    // Property case fee.
    {"Property_0_01", Property(), 0.01, 0x1.9p+5, "50"},
    {"Property_10000", Property(), 10000, 0x1.9p+5, "50"},
    {"Property_10000_01", Property(), 10000.01, 0x1.900083126e97cp+5, "50.000250000000023"},
    {"Property_10001_40", Property(), 10001.40, 0x1.9047ae147ae15p+5, "50.035000000000004"},
    {"Property_10009_80", Property(), 10009.80, 0x1.91f5c28f5c28fp+5, "50.244999999999997"},
    {"Property_100000", Property(), 100000, 2300, "2300"},
    {"Property_100000_01", Property(), 100000.01, 0x1.1f8001a36e2ebp+11, "2300.0001999999999"},
    {"Property_150000", Property(), 150000, 3300, "3300"},
    {"Property_200000", Property(), 200000, 4300, "4300"},
    {"Property_500000", Property(), 500000, 8800, "8800"},
    {"Property_1000000", Property(), 1000000, 13800, "13800"},
    {"Property_2000000", Property(), 2000000, 22800, "22800"},
    {"Property_5000000", Property(), 5000000, 46800, "46800"},
    {"Property_10000000", Property(), 10000000, 81800, "81800"},
    {"Property_20000000", Property(), 20000000, 141800, "141800"},
    {"Property_20000000_01", Property(), 20000000.01, 0x1.14f40001a36e3p+17, "141800.00005"},
    {"Property_100000000", Property(), 100000000, 541800, "541800"},
    {"Property_99999999999", Property(), 99999999999, 0x1.dce0847feb852p+28, "500041799.995"},
    // Divorce case fee.
    {"Divorce_200000_base50", Divorce(50), 200000, 50, "50"},
    {"Divorce_200000_base300", Divorce(300), 200000, 300, "300"},
    {"Divorce_200000_baseNegative", Divorce(-7), 200000, -7, "-7"},
    {"Divorce_200000_01_base50", Divorce(50), 200000.01, 0x1.90001a36e2eb8p+5, "50.000050000000044"},
    {"Divorce_200001_base50", Divorce(50), 200001, 0x1.900a3d70a3d71p+5, "50.005000000000003"},
    {"Divorce_200001_base300", Divorce(300), 200001, 0x1.2c0147ae147aep+8, "300.005"},
    {"Divorce_250000_base50", Divorce(50), 250000, 300, "300"},
    {"Divorce_1000000_base50", Divorce(50), 1000000, 4050, "4050"},
    // Personality rights fee.
    {"Personality_50000_base100", Personality(100), 50000, 100, "100"},
    {"Personality_50000_base500", Personality(500), 50000, 500, "500"},
    {"Personality_50000_01_base100", Personality(100), 50000.01, 0x1.90001a36e2eb3p+6, "100.00010000000002"},
    {"Personality_60000_base100", Personality(100), 60000, 200, "200"},
    {"Personality_100000_base100", Personality(100), 100000, 600, "600"},
    {"Personality_100000_01_base100", Personality(100), 100000.01, 0x1.2c0001a36e2ebp+9,
     "600.00004999999999"},
    {"Personality_150000_base100", Personality(100), 150000, 850, "850"},
    {"Personality_150000_base500", Personality(500), 150000, 1250, "1250"},
    // Execution fee.
    {"Execution_10000", Execution(), 10000, 50, "50"},
    {"Execution_10000_01", Execution(), 10000.01, 0x1.90004ea4a8c15p+5, "50.000149999999998"},
    {"Execution_100000", Execution(), 100000, 1400, "1400"},
    {"Execution_500000", Execution(), 500000, 7400, "7400"},
    {"Execution_5000000", Execution(), 5000000, 52400, "52400"},
    {"Execution_10000000", Execution(), 10000000, 77400, "77400"},
    {"Execution_20000000", Execution(), 20000000, 87400, "87400"},
    // Preservation fee.
    {"Preservation_1000", Preservation(), 1000, 30, "30"},
    {"Preservation_1000_01", Preservation(), 1000.01, 0x1.e00068db8bac7p+4, "30.0001"},
    {"Preservation_10000", Preservation(), 10000, 120, "120"},
    {"Preservation_100000", Preservation(), 100000, 1020, "1020"},
    {"Preservation_500000", Preservation(), 500000, 3020, "3020"},
    {"Preservation_895999_99_NotCapped", Preservation(), 895999.99, 0x1.387fffcb923a3p+12,
     "4999.9999500000004"},
    {"Preservation_896000", Preservation(), 896000, 5000, "5000"},
    {"Preservation_896000_01_Capped", Preservation(), 896000.01, 5000, "5000"},
    {"Preservation_1000000_Capped", Preservation(), 1000000, 5000, "5000"},
    {"Preservation_99999999999_Capped", Preservation(), 99999999999, 5000, "5000"},
    // Payment order fee: a product with the double nearest 1/3.
    {"PaymentOrder_0_01", PaymentOrder(), 0.01, 0x1.0aaaaaaaaaaaap+4, "16.666666666666664"},
    {"PaymentOrder_1000", PaymentOrder(), 1000, 0x1.0aaaaaaaaaaaap+4, "16.666666666666664"},
    {"PaymentOrder_10000", PaymentOrder(), 10000, 0x1.0aaaaaaaaaaaap+4, "16.666666666666664"},
    {"PaymentOrder_100000", PaymentOrder(), 100000, 0x1.7f55555555555p+9, "766.66666666666663"},
    {"PaymentOrder_150000", PaymentOrder(), 150000, 1100, "1100"},
    {"PaymentOrder_10000000", PaymentOrder(), 10000000, 0x1.aa0aaaaaaaaaap+14, "27266.666666666664"},
};

// Makes each row a test of its own, so one wrong fee does not hide the others.
INSTANTIATE_TEST_SUITE_P(EdgeCases, FeeTable, ::testing::ValuesIn(kFeeCases), test::RowName());

// The base enters exactly, whatever its value, also at the ends of its range.
TEST(FeeBases, ExtremeBasesEnterExactly) {
  // 100 lies in the first band, where the fee is the base alone. A double holds every 32-bit
  // integer exactly, so equality is the right check here.
  EXPECT_EQ(DivorceCaseFee(100, INT32_MAX), 2147483647.0);
  // A negative base comes through as it is; nothing raises it to zero.
  EXPECT_EQ(DivorceCaseFee(100, INT32_MIN), -2147483648.0);
  EXPECT_EQ(PersonalityRightsFee(100, INT32_MIN), -2147483648.0);
  // 1200000 is 1000000 above the 200000 bound, and 0.5% of that is 5000. The sum, 2147488647, is
  // past INT32_MAX, so the base has to become a double before anything is added to it.
  EXPECT_EQ(DivorceCaseFee(1200000, INT32_MAX), 2147483647.0 + 5000.0);
  // Two bands add up here: 50000 × 1% = 500 and 200000 × 0.5% = 1000, together 1500.
  EXPECT_EQ(PersonalityRightsFee(300000, INT32_MAX), 2147483647.0 + 1500.0);
}

// The halved fee of 10001.40 and the full fee of 10009.80 sit near a half
// fen; other forms of the same formula lose the fen here.
TEST(FeeForms, TabledFormDiffersFromOtherForms) {
  // The fee is 50 + 1.40 × 2.5% = 50.035, which no double holds exactly, so the way it is computed
  // decides which neighbour comes out.
  const double a = 10001.40;
  // The same band with its offset folded in: 10000 × 2.5% - 50 = 200, hence 250.035 - 200.
  const double doubleOnly = a * 0.025 - 200;
  // Adds the band's part to the fee at its lower bound. The rate is the double 0.025 widened, so
  // it keeps that double's rounding error.
  const long double cumulative = 50 + (static_cast<long double>(a) - 10000) * static_cast<long double>(0.025);
  EXPECT_NE(PropertyCaseFee(a), doubleOnly);
  EXPECT_NE(PropertyCaseFee(a), static_cast<double>(cumulative));
  // Pins the other form one unit in the last place below the tabled 50.035000000000004. Rounded to
  // the fen, this one gives 50.03 and the tabled one 50.04.
  EXPECT_EQ(doubleOnly, 0x1.9047ae147ae14p+5) << "50.034999999999997";
}

}  // namespace
}  // namespace zorvalin
