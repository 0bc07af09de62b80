// Each fee as the pages, the command line and the fee sheets show it: its
// figure is its exact value rounded half up to the fen (四舍五入), also where
// that value lies exactly on a half fen and the double's last bits fall below
// it, and its reading and bill words say the fen of its figure. First the
// cases a reader checks by hand, then every band bound of every schedule and
// 10^5 random amounts.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/AmountText.h"
#include "fees/BillText.h"
#include "fees/FeeWorking.h"
#include "fees/ShownFee.h"
#include "fees/ShownFees.h"
#include "tests/fees/AmountWordsReader.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

struct ShownCase : test::NamedRow {
  std::function<FeeWorking()> working;
  std::string plain;
  std::string chineseUtf8;
  std::string billUtf8;
};

class ShownFeeTexts : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFeeTexts, FigureReadingAndBillWords) {
  const ShownCase& c = GetParam();
  const ShownFee shown = Shown(c.working());
  EXPECT_EQ(FeeText(shown, DisplayMode::Plain), c.plain);
  EXPECT_EQ(FeeText(shown, DisplayMode::Chinese), Cp936FromUtf8(c.chineseUtf8));
  EXPECT_EQ(FeeText(shown, DisplayMode::Bill), Cp936FromUtf8(c.billUtf8));
}

// The rows named ExactHalfFenRoundsUp lie exactly on a half fen; the figure
// in the comment is the double the schedule computes there.
INSTANTIATE_TEST_SUITE_P(
    Fees, ShownFeeTexts,
    ::testing::ValuesIn(std::vector<ShownCase>{
        // 76305.324999999997
        {"Art14_1_Execution_9781065_ExactHalfFenRoundsUp", [] { return ExecutionWorking(9781065); },
         "76305.33", "七万六千三百零五元三角三分", "人民币柒万陆仟叁佰零伍元叁角叁分"},
        // 50.014999999999993
        {"Art14_1_Execution_10001_ExactHalfFenRoundsUp", [] { return ExecutionWorking(10001); }, "50.02",
         "五十元零二分", "人民币伍拾元零贰分"},
        // 50.244999999999997
        {"Art13_1_Property_10009_80_ExactHalfFenRoundsUp", [] { return PropertyCaseWorking(10009.80); },
         "50.25", "五十元二角五分", "人民币伍拾元零贰角伍分"},
        // 50.035000000000004
        {"Art13_1_Property_10001_40_ExactHalfFenRoundsUp", [] { return PropertyCaseWorking(10001.40); },
         "50.04", "五十元零四分", "人民币伍拾元零肆分"},
        // 500041799.995 (the double, just above)
        {"Art13_1_Property_99999999999_ExactHalfFenRoundsUp", [] { return PropertyCaseWorking(99999999999); },
         "500041800.00", "五亿零四万一千八百元", "人民币伍亿零肆万壹仟捌佰元整"},
        // 25.034999999999997: half of 50.07
        {"Art15_HalvedProperty_10002_80_ExactHalfFenRoundsUp",
         [] { return Halved(PropertyCaseWorking(10002.80)); }, "25.04", "二十五元零四分",
         "人民币贰拾伍元零肆分"},
        // 600.01499999999999
        {"Art13_2_2_Personality_100003_ExactHalfFenRoundsUp",
         [] { return PersonalityRightsWorking(100003, 100); }, "600.02", "六百元零二分",
         "人民币陆佰元零贰分"},
        // 30.004999999999999
        {"Art14_2_Preservation_1000_50_ExactHalfFenRoundsUp", [] { return PreservationWorking(1000.50); },
         "30.01", "三十元零一分", "人民币叁拾元零壹分"},
        // 16.675000000000004: a third of 50.025
        {"Art14_3_PaymentOrder_10001_ExactHalfFenRoundsUp", [] { return PaymentOrderWorking(10001); },
         "16.68", "一十六元六角八分", "人民币壹拾陆元陆角捌分"},
        // 512.02499999999998: half of 1024.05
        {"Art14_6_Bankruptcy_48962_ExactHalfFenRoundsUp", [] { return BankruptcyWorking(48962); }, "512.03",
         "五百一十二元零三分", "人民币伍佰壹拾贰元零叁分"},
        // 50.244999999999997
        {"Art13_3_IntellectualProperty_10009_80_ExactHalfFenRoundsUp",
         [] { return IntellectualPropertyWorking(10009.80); }, "50.25", "五十元二角五分",
         "人民币伍拾元零贰角伍分"},
        // Off a half fen, the double's own figure.
        {"Art13_1_Property_12345_67", [] { return PropertyCaseWorking(12345.67); }, "108.64",
         "一百零八元六角四分", "人民币壹佰零捌元陆角肆分"},
        {"Art14_3_PaymentOrder_1000_Third", [] { return PaymentOrderWorking(1000); }, "16.67",
         "一十六元六角七分", "人民币壹拾陆元陆角柒分"},
        {"Art14_2_Preservation_895999_99_NotCapped", [] { return PreservationWorking(895999.99); }, "5000.00",
         "五千元", "人民币伍仟元整"},
        {"Art14_2_Preservation_896000_01_Capped", [] { return PreservationWorking(896000.01); }, "5000.00",
         "五千元", "人民币伍仟元整"},
        // Beyond exact decimals there is no exact value: the double decides.
        {"BeyondExactDecimals", [] { return PropertyCaseWorking(1e300); }, "5E297", "输入含非数字字符!元",
         "人民币数值过大!元整"},
    }),
    test::RowName());

// The figure as a count of fen: "76305.33" -> 7630533.
std::optional<std::int64_t> FenOfFigure(const std::string& figure) {
  std::string digits = figure;
  const auto point = digits.find('.');
  if (point == std::string::npos || point + 3 != digits.size()) return std::nullopt;
  digits.erase(point, 1);
  std::int64_t fen = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), fen);
  if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) return std::nullopt;
  return fen;
}

// Every bound of every schedule and cap, a fen and a yuan either side.
std::vector<double> BoundAmounts() {
  const double bounds[] = {1000,    10000,   50000,  100000,   200000,   500000,   1000000,
                           2000000, 5000000, 896000, 10000000, 20000000, 111640000};
  std::vector<double> amounts;
  for (const double bound : bounds) {
    for (const double step : {-1.0, -0.01, 0.0, 0.01, 1.0}) amounts.push_back(bound + step);
  }
  return amounts;
}

// 10^5 amounts up to the amount box's largest, spread evenly over the powers
// of ten: half whole yuan (where the 0.5% and 0.1% bands put many fees on a
// half fen), half with fen.
std::vector<double> RandomAmounts() {
  std::mt19937_64 random(20070401);
  std::uniform_real_distribution<double> power(-2, 11);
  std::vector<double> amounts;
  for (int i = 0; i < 100000; ++i) {
    const double raw = std::pow(10.0, power(random));
    const double amount =
        i % 2 == 0 ? std::floor(raw) : std::floor(raw * 100) / 100;  // whole yuan, or yuan and fen
    amounts.push_back(std::clamp(amount, 0.01, 99999999999.0));
  }
  return amounts;
}

struct SweepCount {
  long fees = 0;
  long halfFens = 0;
  long failures = 0;
};

// One fee: its working beside the fee the command line shows from its double.
void CheckFee(const FeeWorking& working, const std::optional<ShownFee>& fromDouble, double amount,
              SweepCount& count) {
  ++count.fees;
  const ShownFee shown = Shown(working);
  const ExactAmount exact = working.Exact();
  const std::string plain = FeeText(shown, DisplayMode::Plain).Bytes();
  const Text chinese = FeeText(shown, DisplayMode::Chinese);
  const Text bill = FeeText(shown, DisplayMode::Bill);
  const std::optional<std::int64_t> figureFen = FenOfFigure(plain);
  std::string fault;
  if (!working.listed) fault = "not listed";
  if (plain != exact.FenText().Bytes()) fault += " figure is not the exact value rounded half up;";
  if (!figureFen || figureFen != shown.fen) fault += " figure is not the shown fen;";
  if (test::ReadAmountWords(chinese) != figureFen) fault += " reading says another amount;";
  if (test::ReadAmountWords(bill) != figureFen) fault += " bill words say another amount;";
  if (fromDouble &&
      (std::bit_cast<std::uint64_t>(fromDouble->computed) != std::bit_cast<std::uint64_t>(working.figure) ||
       fromDouble->fen != shown.fen)) {
    fault += " the command line's fee differs;";
  }
  if (exact.HalfFen()) {
    ++count.halfFens;
  } else if (plain != PlainAmountText(working.figure).Bytes() ||
             chinese != AmountToChineseText(working.figure) || bill != AmountToBillText(working.figure)) {
    fault += " off a half fen the texts are no longer the double's;";
  }
  if (!fault.empty() && ++count.failures <= 10) {
    ADD_FAILURE() << Utf8FromCp936(working.name) << " of " << std::to_string(amount) << ": " << plain << " "
                  << Utf8FromCp936(chinese) << " " << Utf8FromCp936(bill) << ":" << fault;
  }
}

// Every fee of the amount: the three case acceptance fees in full and halved
// (Articles 13 and 15), the three application fees (Article 14), the
// intellectual-property and the bankruptcy fee.
void CheckEveryFee(double amount, SweepCount& count) {
  for (const PaymentMode payment : {PaymentMode::Full, PaymentMode::Half}) {
    const std::vector<FeeWorking> workings = CaseFeeWorkings(amount, 50, 100, payment);
    const std::array<ShownFee, 3> shown = ShownCaseFees(amount, 50, 100, payment);
    for (std::size_t i = 0; i < 3; ++i) CheckFee(workings[i], shown[i], amount, count);
  }
  const std::vector<FeeWorking> workings = ApplicationFeeWorkings(amount);
  const std::array<ShownFee, 3> shown = ShownApplicationFees(amount);
  for (std::size_t i = 0; i < 3; ++i) CheckFee(workings[i], shown[i], amount, count);
  CheckFee(IntellectualPropertyWorking(amount), std::nullopt, amount, count);
  CheckFee(BankruptcyWorking(amount), std::nullopt, amount, count);
}

TEST(ShownFeeSweep, EveryBandBoundShowsTheExactValueRoundedHalfUp) {
  SweepCount count;
  for (const double amount : BoundAmounts()) CheckEveryFee(amount, count);
  EXPECT_EQ(count.failures, 0);
  EXPECT_GT(count.halfFens, 0) << "no bound lies on a half fen";
}

TEST(ShownFeeSweep, RandomAmountsShowTheExactValueRoundedHalfUp) {
  SweepCount count;
  for (const double amount : RandomAmounts()) CheckEveryFee(amount, count);
  EXPECT_EQ(count.failures, 0);
  // The sweep must reach the case it is for.
  EXPECT_GT(count.halfFens, count.fees / 100) << count.halfFens << " of " << count.fees;
}

// The reader itself, so that a fault in it cannot hide one in the writer.
TEST(AmountWordsReader, ReadsBothFormsAndRefusesOthers) {
  EXPECT_EQ(test::ReadAmountWords("一万二千三百四十五元六角七分"), 1234567);
  EXPECT_EQ(test::ReadAmountWords("人民币壹万贰仟叁佰肆拾伍元陆角柒分"), 1234567);
  EXPECT_EQ(test::ReadAmountWords("人民币壹拾万柒仟元零伍角叁分"), 10700053);
  EXPECT_EQ(test::ReadAmountWords("人民币伍角"), 50);
  EXPECT_EQ(test::ReadAmountWords("人民币零元整"), 0);
  EXPECT_EQ(test::ReadAmountWords("零元一分"), 1);
  EXPECT_EQ(test::ReadAmountWords("一万亿元"), 100000000000000);
  EXPECT_EQ(test::ReadAmountWords("负一元零五分"), -105);
  EXPECT_EQ(test::ReadAmountWords("七万六千三百零五元三角二分"), 7630532);
  EXPECT_EQ(test::ReadAmountWords("输入含非数字字符!元"), std::nullopt);
  EXPECT_EQ(test::ReadAmountWords("一二元"), std::nullopt);
  EXPECT_EQ(test::ReadAmountWords("一元三"), std::nullopt);
  // The same from code page 936 bytes.
  EXPECT_EQ(test::ReadAmountWords(Cp936FromUtf8("人民币柒万陆仟叁佰零伍元叁角叁分")), 7630533);
  EXPECT_EQ(test::ReadAmountWords(Cp936FromUtf8("负一元零五分")), -105);
  EXPECT_EQ(test::ReadAmountWords(Cp936FromUtf8("一元叁点")), std::nullopt);
}

}  // namespace
}  // namespace zorvalin
