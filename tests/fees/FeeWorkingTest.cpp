// The working of each fee: whole texts for the cases a reader checks by hand
// (each schedule, a cap, a third, halving, a half fen rounded up),
// then every band boundary of every schedule, a fen either side, and a table
// of amounts: the parts add up, and the working ends in the page's figure.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/AmountText.h"
#include "fees/CaseFees.h"
#include "fees/ExactAmount.h"
#include "fees/FeeSchedules.h"
#include "fees/FeeWorking.h"
#include "fees/OtherFeeSchedules.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

// working is a function rather than a finished FeeWorking, so it is built inside the row's own
// test, and an exception there fails that row alone.
struct TextCase : test::NamedRow {
  std::function<FeeWorking()> working;
  std::string expectedUtf8;
};

class WorkingTexts : public ::testing::TestWithParam<TextCase> {};

// Compares the whole text, separators and line breaks included. The expected text is converted to
// CP936 first, because that is the encoding WorkingText returns.
TEST_P(WorkingTexts, WritesWorking) {
  EXPECT_EQ(WorkingText(GetParam().working()), Cp936FromUtf8(GetParam().expectedUtf8));
}

// Rounding comes last: halving 12345.67's fee starts from the exact 108.64175, not from 108.64,
// and gives 54.320875. The cap is also tested on the exact sum, so 4999.99995 is rounded to
// 5000.00 with no cap line, while 5000.00005 gets one. For 1e300 no working is listed, only the
// figure.
INSTANTIATE_TEST_SUITE_P(
    Fees, WorkingTexts,
    ::testing::ValuesIn(std::vector<TextCase>{
        {"PropertyBands", [] { return PropertyCaseWorking(150000); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 90000×2.5%＝2250元；\n"
         "超过10万元至20万元的部分 50000×2%＝1000元；\n合计3300元"},
        {"PropertyFirstBandOnly", [] { return PropertyCaseWorking(10000); },
         "不超过1万元的部分 50元；\n合计50元"},
        {"PropertyRounded", [] { return PropertyCaseWorking(12345.67); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 2345.67×2.5%＝58.64175元；\n"
         "合计108.64175元，按分四舍五入为108.64元"},
        // Exactly on a half fen the fee rounds up, wherever its double lies
        // (50.244999999999997 here, 50.035000000000004 in the next row).
        {"ExactHalfFenRoundsUp_DoubleBelow", [] { return PropertyCaseWorking(10009.80); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 9.8×2.5%＝0.245元；\n"
         "合计50.245元，恰为半分，四舍五入为50.25元"},
        {"ExactHalfFenRoundsUp_DoubleAbove", [] { return PropertyCaseWorking(10001.40); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 1.4×2.5%＝0.035元；\n"
         "合计50.035元，恰为半分，四舍五入为50.04元"},
        {"ExactHalfFenRoundsUp_Execution", [] { return ExecutionWorking(9781065); },
         "不超过1万元的部分 50元；\n超过1万元至50万元的部分 490000×1.5%＝7350元；\n"
         "超过50万元至500万元的部分 4500000×1%＝45000元；\n"
         "超过500万元至1000万元的部分 "
         "4781065×0.5%＝23905.325元；\n合计76305.325元，恰为半分，四舍五入为76305.33元"},
        {"ExactHalfFenRoundsUp_Halved", [] { return Halved(PropertyCaseWorking(10000.40)); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 0.4×2.5%＝0.01元；\n合计50.01元；\n"
         "减半交纳 50.01×50%＝25.005元，恰为半分，四舍五入为25.01元"},
        {"DivorceWithinBase", [] { return DivorceCaseWorking(150000, 50); },
         "每件交纳（基数） 50元；\n不超过20万元的部分 不另行交纳；\n合计50元"},
        {"DivorceAboveThreshold", [] { return DivorceCaseWorking(250000, 120); },
         "每件交纳（基数） 120元；\n不超过20万元的部分 不另行交纳；\n超过20万元的部分 "
         "50000×0.5%＝250元；\n合计370元"},
        {"PersonalityBothBands", [] { return PersonalityRightsWorking(150000, 500); },
         "每件交纳（基数） 500元；\n不超过5万元的部分 不另行交纳；\n超过5万元至10万元的部分 "
         "50000×1%＝500元；\n"
         "超过10万元的部分 50000×0.5%＝250元；\n合计1250元"},
        {"ExecutionBands", [] { return ExecutionWorking(150000); },
         "不超过1万元的部分 50元；\n超过1万元至50万元的部分 140000×1.5%＝2100元；\n合计2150元"},
        {"PreservationCapped", [] { return PreservationWorking(896000.01); },
         "不超过1000元的部分 30元；\n超过1000元至10万元的部分 99000×1%＝990元；\n"
         "超过10万元的部分 "
         "796000.01×0.5%＝3980.00005元；\n合计5000.00005元；\n最多不超过5000元，按5000元交纳"},
        {"PreservationJustBelowCap", [] { return PreservationWorking(895999.99); },
         "不超过1000元的部分 30元；\n超过1000元至10万元的部分 99000×1%＝990元；\n"
         "超过10万元的部分 795999.99×0.5%＝3979.99995元；\n合计4999.99995元，按分四舍五入为5000.00元"},
        {"PaymentOrderThird", [] { return PaymentOrderWorking(1000); },
         "不超过1万元的部分 50元；\n合计50元；\n比照财产案件受理费标准的1/3交纳 50×1/3＝16.66666666…元，"
         "按分四舍五入为16.67元"},
        {"HalvedRounded", [] { return Halved(PropertyCaseWorking(12345.67)); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 2345.67×2.5%＝58.64175元；\n合计108.64175元；\n"
         "减半交纳 108.64175×50%＝54.320875元，按分四舍五入为54.32元"},
        {"BankruptcyCapped", [] { return BankruptcyWorking(200000000); },
         "不超过1万元的部分 50元；\n超过1万元至10万元的部分 90000×2.5%＝2250元；\n"
         "超过10万元至20万元的部分 100000×2%＝2000元；\n超过20万元至50万元的部分 300000×1.5%＝4500元；\n"
         "超过50万元至100万元的部分 500000×1%＝5000元；\n超过100万元至200万元的部分 1000000×0.9%＝9000元；\n"
         "超过200万元至500万元的部分 3000000×0.8%＝24000元；\n超过500万元至1000万元的部分 "
         "5000000×0.7%＝35000元；\n"
         "超过1000万元至2000万元的部分 10000000×0.6%＝60000元；\n超过2000万元的部分 "
         "180000000×0.5%＝900000元；\n"
         "合计1041800元；\n按财产案件受理费标准减半交纳 "
         "1041800×50%＝520900元；\n最高不超过30万元，按300000元交纳"},
        {"BeyondExactDecimals", [] { return PropertyCaseWorking(1e300); },
         "应交5E297元（金额超出本程序列式的范围，不列算式）"},
    }),
    test::RowName());

// The basis is kept apart from the working's text. Halving keeps the schedule's own item and adds
// the articles on halving after it, so both stay cited.
TEST(FeeWorkingBasis, NamesArticleAndItem) {
  EXPECT_EQ(PropertyCaseWorking(1).basis, Cp936FromUtf8("《诉讼费用交纳办法》第十三条（一）"));
  EXPECT_EQ(PaymentOrderWorking(1).basis, Cp936FromUtf8("《诉讼费用交纳办法》第十四条（三）"));
  EXPECT_EQ(Halved(DivorceCaseWorking(1, 50)).basis,
            Cp936FromUtf8("《诉讼费用交纳办法》第十三条（二）1；减半交纳：第十五条、第十六条、第十八条"));
}

// Every bound of every schedule and cap, a fen either side, and amounts of
// every shape: fen, many decimals, halves of a fen, the box's largest.
std::vector<double> SweptAmounts() {
  // The last two are where caps take over. Preservation: 30 + 990 + 796000 × 0.5% = 5000 at
  // 896000. Bankruptcy: the property fee of 111640000 is 141800 + 91640000 × 0.5% = 600000, and
  // half of it is 300000.
  const double bounds[] = {1000,    10000,   50000,    100000,   200000, 500000,   1000000,
                           2000000, 5000000, 10000000, 20000000, 896000, 111640000};
  // An amount too large for an exact working, such as 1e300, does not belong here: the sweep
  // asserts that each working is listed.
  std::vector<double> amounts = {0.01,      0.5,        1,          999.99,      12345.67,  10001.40,
                                 10009.80,  150000,     250000,     1234567.89,  33333.33,  0.001,
                                 7654321.5, 123456.785, 3.14159265, 99999999999, 2000000.05};
  for (const double bound : bounds) {
    amounts.push_back(bound - 0.01);
    amounts.push_back(bound);
    amounts.push_back(bound + 0.01);
  }
  return amounts;
}

// Each working of an amount beside the fee its page shows, bit for bit.
struct WorkingAndFee {
  FeeWorking working;
  double pageFee;
};

// Gives 17 pairs for an amount: three case fees for each of two payment modes and two pairs of
// bases, then five fees that depend on neither and so stand outside the loops.
std::vector<WorkingAndFee> EveryWorking(double amount) {
  std::vector<WorkingAndFee> shown;
  for (const PaymentMode payment : {PaymentMode::Full, PaymentMode::Half}) {
    for (const auto& [divorceBase, personalityBase] : {std::pair{50, 100}, std::pair{300, 500}}) {
      const CaseFees fees = CaseAcceptanceFees(amount, divorceBase, personalityBase, payment);
      // The workings are matched by position: property, divorce, personality rights. If
      // CaseFeeWorkings changes its order, the indexes below must change with it.
      const std::vector<FeeWorking> workings = CaseFeeWorkings(amount, divorceBase, personalityBase, payment);
      shown.push_back({workings[0], fees.property});
      shown.push_back({workings[1], fees.divorce});
      shown.push_back({workings[2], fees.personality});
    }
  }
  // Matched by position as well: execution, preservation, payment order.
  const std::vector<FeeWorking> application = ApplicationFeeWorkings(amount);
  shown.push_back({application[0], ExecutionFee(amount)});
  shown.push_back({application[1], PreservationFee(amount)});
  shown.push_back({application[2], PaymentOrderFee(amount)});
  shown.push_back({IntellectualPropertyWorking(amount), IntellectualPropertyCaseFee(amount)});
  shown.push_back({BankruptcyWorking(amount), BankruptcyFee(amount)});
  return shown;
}

std::string LastLine(const Text& text) {
  const std::string utf8 = Utf8FromCp936(text);
  // For a text of one line rfind returns npos, and npos + 1 wraps to 0, so the whole text is
  // returned.
  return utf8.substr(utf8.rfind('\n') + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
  // than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FeeWorkingSums, PartsAddUpToThePagesFigure) {
  for (const double amount : SweptAmounts()) {
    for (const WorkingAndFee& shown : EveryWorking(amount)) {
      const FeeWorking& working = shown.working;
      const std::string name = Utf8FromCp936(working.name);
      SCOPED_TRACE(name + " of " + std::to_string(amount));
      // Without a listed working there are no parts to add up, so the test stops here instead of
      // failing on each later check.
      ASSERT_TRUE(working.listed);
      // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(working.figure), std::bit_cast<std::uint64_t>(shown.pageFee));

      ExactAmount sum;
      for (const WorkingPart& part : working.parts) {
        // A part may carry no figure; it then counts for nothing in the sum.
        if (part.figure) sum = sum + *part.figure;
      }
      // The total is the sum before any halving, third or cap. For a payment order of 1000 it is
      // 50, while Exact() is 50/3.
      EXPECT_EQ(sum, working.total);

      const ExactAmount exact = working.Exact();
      const std::string figure = FeeText(Shown(working), DisplayMode::Plain).Bytes();
      const std::string last = LastLine(WorkingText(working));
      // Two routes must meet: the figure as the page displays it and the exact fraction rounded to
      // the fen.
      EXPECT_EQ(figure, exact.FenText().Bytes());
      // The double is no guide here. For 10009.80 the exact fee is 50.245 but its double is
      // 50.244999999999997, which would round to 50.24, so this branch leaves out the comparison
      // with PlainAmountText.
      if (exact.HalfFen()) {
        // Up, whichever side of the half fen the double lies on, and the working says so.
        EXPECT_TRUE(EndsWith(last, "，恰为半分，四舍五入为" + figure + "元")) << last;
      } else {
        // Off a half fen the figure is the double's, as it always was.
        EXPECT_EQ(figure, PlainAmountText(shown.pageFee).Bytes());
        // A whole fen needs no rounding clause. Its last line may be a plain total or the cap's
        // line, so the ending is not checked.
        if (!exact.WholeFen()) {
          EXPECT_TRUE(EndsWith(last, "，按分四舍五入为" + figure + "元")) << last;
        }
      }
    }
  }
}

// A working's total is the exact decimal of the amount as typed, not of its double.
TEST(ExactAmountTest, ReadsTheTypedDecimal) {
  EXPECT_EQ(ExactAmount::FromDouble(12345.67).DecimalText(), "12345.67");
  EXPECT_EQ(ExactAmount::FromDouble(0.1).DecimalText(), "0.1");
  EXPECT_EQ(ExactAmount::FromDouble(150000).DecimalText(), "150000");
  EXPECT_EQ(ExactAmount::FromDouble(1e-15).DecimalText(), "0.000000000000001");
  // Fifteen decimals still fit, sixteen do not. A value out of range throws rather than being
  // rounded to zero.
  EXPECT_THROW(ExactAmount::FromDouble(1e-16), std::overflow_error);
  EXPECT_THROW(ExactAmount::FromDouble(1e16), std::overflow_error);
  EXPECT_THROW(ExactAmount::FromDouble(NAN), std::overflow_error);
}

TEST(ExactAmountTest, RoundsHalfAFenUp) {
  // The arguments are numerator and denominator in yuan: 5/1000 is 0.005, exactly half a fen, and
  // goes up. The next, 0.004999, is just short of half and goes down.
  EXPECT_EQ(ExactAmount(5, 1000).FenText(), "0.01");
  EXPECT_EQ(ExactAmount(4999, 1000000).FenText(), "0.00");
  EXPECT_EQ(ExactAmount(50245, 1000).FenText(), "50.25");
  EXPECT_TRUE(ExactAmount(50245, 1000).HalfFen());
  EXPECT_FALSE(ExactAmount(50244, 1000).HalfFen());
  // A third of a yuan is 33.33… fen, so the answer has to come from the fraction and not from a
  // shortened decimal.
  EXPECT_FALSE(ExactAmount(1, 3).HalfFen());
  EXPECT_TRUE(ExactAmount(5025, 100).WholeFen());
  EXPECT_EQ(ExactAmount(50, 3).FenText(), "16.67");
  // A decimal that never ends is cut, not rounded, after eight places and marked with …, whereas
  // one that ends is written in full, as 1e-15 is above.
  EXPECT_EQ(ExactAmount(50, 3).DecimalText(), Cp936FromUtf8("16.66666666…"));
}

}  // namespace
}  // namespace zorvalin
