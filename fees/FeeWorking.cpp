/*
 * Works out each fee twice, side by side: as a double from the schedule functions, and as a list
 * of exact decimal parts and steps that explains it. A maker names the working after its table,
 * lists the parts, adds steps such as a third, a half or a cap, and stores the double in figure.
 * Steps build on the total and on each other, so parts come first and the order of steps matters.
 * If exact arithmetic overflows, the lists are dropped and listed turns false, while the double
 * remains. WorkingText finally writes the result as lines and reconciles the exact fee with the
 * shown one.
 */
#include "fees/FeeWorking.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fees/AmountText.h"
#include "fees/CaseFees.h"
#include "fees/FeeScheduleTables.h"
#include "fees/FeeSchedules.h"
#include "fees/OtherFeeSchedules.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

// A band of a schedule (fees/FeeScheduleTables.h) with its exact rate and its
// texts in code page 936.
struct ListedBand {
  // Whole yuan. An amount equal to from does not reach the band, and an amount equal to to is
  // still inside it.
  std::int64_t from;
  std::int64_t to;
  ExactAmount rate;
  Text rateText;  // "2.5%"
  Text label;     // "超过1万元至10万元的部分"
};

// A schedule's texts and bands, converted once.
struct Schedule {
  Text fixed;       // "不超过1万元的部分", "每件交纳（基数）"
  Text notCharged;  // empty, or the share the base covers: "不超过20万元的部分"
  std::vector<ListedBand> bands;
  Text cap;  // "最多不超过5000元"
};

Schedule Converted(const FeeScheduleTable& table) {
  Schedule schedule{Cp936FromUtf8(table.fixed.label),
                    Cp936FromUtf8(table.fixed.notCharged),
                    {},
                    Cp936FromUtf8(table.capText)};
  for (const FeeBand& band : table.bands) {
    // The rate is kept as a fraction of whole numbers, so 25 per mille is exactly 25/1000 and no
    // binary rounding enters the working.
    schedule.bands.push_back({band.from, band.to, ExactAmount(band.permille, 1000),
                              Cp936FromUtf8(band.rateText), Cp936FromUtf8(band.label)});
  }
  return schedule;
}

// Every constant text of the workings, converted once.
struct WorkingTexts {
  Text measures = Cp936FromUtf8("《诉讼费用交纳办法》");
  Text times = Cp936FromUtf8("×");
  Text equals = Cp936FromUtf8("＝");
  Text yuan = Cp936FromUtf8("元");
  Text partEnd = Cp936FromUtf8("；");
  Text comma = Cp936FromUtf8("，");
  Text space = Text(" ");
  Text notCharged = Cp936FromUtf8("不另行交纳");
  Text total = Cp936FromUtf8("合计");
  Text payAt = Cp936FromUtf8("按");
  Text pay = Cp936FromUtf8("元交纳");
  Text due = Cp936FromUtf8("应交");
  Text notListed = Cp936FromUtf8("（金额超出本程序列式的范围，不列算式）");
  Text roundedTo = Cp936FromUtf8("按分四舍五入为");
  Text halfFen = Cp936FromUtf8("恰为半分，四舍五入为");
  Text shownAs = Cp936FromUtf8("本程序的计算值为");
  Text shows = Cp936FromUtf8("，显示为");
  Text half = Cp936FromUtf8("减半交纳");
  Text halfBasis = Cp936FromUtf8("；减半交纳：第十五条、第十六条、第十八条");
  Text third = Cp936FromUtf8("比照财产案件受理费标准的1/3交纳");
  Text halfOfProperty = Cp936FromUtf8("按财产案件受理费标准减半交纳");
  Text bankruptcyCap = Cp936FromUtf8(kBankruptcyFee.capText);

  Schedule property = Converted(kPropertySchedule);
  Schedule divorce = Converted(kDivorceSchedule);
  Schedule personality = Converted(kPersonalitySchedule);
  Schedule execution = Converted(kExecutionSchedule);
  Schedule preservation = Converted(kPreservationSchedule);
};

const WorkingTexts& Texts() {
  static const WorkingTexts texts;
  return texts;
}

// A working named after its table, citing the table's article.
template <class Table>
FeeWorking Named(const Table& table) {
  // Works for any table that has a name and an article, which is why schedules and the fees
  // derived from them share it.
  FeeWorking working;
  working.name = Cp936FromUtf8(table.name);
  working.basis = Texts().measures + Cp936FromUtf8(table.article);
  return working;
}

void AddFixed(FeeWorking& working, const Text& band, std::int64_t figure) {
  // The empty calculation makes WorkingText print the figure alone, without a multiplication in
  // front of it.
  working.parts.push_back({band, Text(), ExactAmount(figure)});
}

// Charges each band only on the share of the amount inside it. With 150000, the band from 10000 to
// 100000 at 2.5% takes 90000 and gives 2250, and the band from 100000 to 200000 at 2% takes 50000
// and gives 1000.
void AddBands(FeeWorking& working, const ExactAmount& amount, const std::vector<ListedBand>& bands) {
  const WorkingTexts& texts = Texts();
  for (const ListedBand& band : bands) {
    // Stopping here relies on the bands being in ascending order. An amount exactly on a lower
    // bound adds no part with a zero share.
    if (amount <= ExactAmount(band.from)) break;
    // A band without an upper limit ends at the amount itself; kNoLimit is a marker and must not
    // enter the arithmetic.
    const ExactAmount top = band.to == kNoLimit ? amount : std::min(amount, ExactAmount(band.to));
    const ExactAmount share = top - ExactAmount(band.from);
    working.parts.push_back(
        {band.label, share.DecimalText() + texts.times + band.rateText, share * band.rate});
  }
}

void SumParts(FeeWorking& working) {
  working.total = ExactAmount();
  for (const WorkingPart& part : working.parts) {
    // A part without a figure is a share that is not charged, so it adds nothing to the total.
    if (part.figure) working.total = working.total + *part.figure;
  }
}

// Fills the parts through `fill`, unless the amount is beyond exact decimals.
template <class Fill>
void ListParts(FeeWorking& working, double amount, Fill fill) {
  try {
    fill(ExactAmount::FromDouble(amount));
    SumParts(working);
  } catch (const std::overflow_error&) {
    // The overflow may come after some parts were pushed, so the lists are emptied rather than
    // left half filled. The total is not reset, so readers have to check listed before they use
    // it.
    working.listed = false;
    working.parts.clear();
    working.steps.clear();
  }
}

// A step, unless the working lists nothing.
template <class Step>
void AddStep(FeeWorking& working, Step step) {
  // Once the parts have failed there is no valid total to build on, so later steps are skipped.
  if (!working.listed) return;
  try {
    step();
  } catch (const std::overflow_error&) {
    working.listed = false;
    working.parts.clear();
    working.steps.clear();
  }
}

void CapAt(FeeWorking& working, std::int64_t cap, const Text& what) {
  AddStep(working, [&] {
    // Compares with the result of the latest step, so a cap must be added after any third or half.
    // A fee equal to the cap gets no step: a bankruptcy fee halved to exactly 300000 is listed as
    // it is.
    if (working.Exact() > ExactAmount(cap)) working.steps.push_back({what, Text(), ExactAmount(cap)});
  });
}

// A schedule's parts: the fixed figure or the base, the share the base
// covers, and the bands the amount reaches.
void ScheduleParts(FeeWorking& working, double amount, const Schedule& schedule, std::int64_t fixed) {
  ListParts(working, amount, [&](const ExactAmount& exact) {
    AddFixed(working, schedule.fixed, fixed);
    // Shown for information only: the empty optional makes the line read as not charged and keeps
    // it out of the sum.
    if (!schedule.notCharged.empty()) working.parts.push_back({schedule.notCharged, Text(), std::nullopt});
    AddBands(working, exact, schedule.bands);
  });
}

// The property schedule's parts, which four fees list.
void PropertyParts(FeeWorking& working, double amount) {
  ScheduleParts(working, amount, Texts().property, kPropertySchedule.fixed.figure);
}

// The program's own value of a fee with all the digits that tell it apart.
Text DoubleText(double value) {
  char digits[40];
  // 17 significant digits are enough to tell any two doubles apart, and with sign, point and
  // exponent they fit well within the 40 bytes.
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  return Text(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace

FeeWorking PropertyCaseWorking(double amount) {
  FeeWorking working = Named(kPropertySchedule);
  PropertyParts(working, amount);
  // Comes from the schedule function and not from the parts, so the fee is there even when the
  // parts could not be listed.
  working.figure = PropertyCaseFee(amount);
  return working;
}

FeeWorking DivorceCaseWorking(double amount, std::int32_t divorceBase) {
  FeeWorking working = Named(kDivorceSchedule);
  // The same base goes into the parts and into the double below; passing different ones would make
  // the working contradict its figure.
  ScheduleParts(working, amount, Texts().divorce, divorceBase);
  working.figure = DivorceCaseFee(amount, divorceBase);
  return working;
}

FeeWorking PersonalityRightsWorking(double amount, std::int32_t personalityBase) {
  FeeWorking working = Named(kPersonalitySchedule);
  ScheduleParts(working, amount, Texts().personality, personalityBase);
  working.figure = PersonalityRightsFee(amount, personalityBase);
  return working;
}

FeeWorking ExecutionWorking(double amount) {
  FeeWorking working = Named(kExecutionSchedule);
  ScheduleParts(working, amount, Texts().execution, kExecutionSchedule.fixed.figure);
  working.figure = ExecutionFee(amount);
  return working;
}

FeeWorking PreservationWorking(double amount) {
  FeeWorking working = Named(kPreservationSchedule);
  ScheduleParts(working, amount, Texts().preservation, kPreservationSchedule.fixed.figure);
  // Needs the total that ScheduleParts has just summed.
  CapAt(working, kPreservationSchedule.cap, Texts().preservation.cap);
  working.figure = PreservationFee(amount);
  return working;
}

FeeWorking PaymentOrderWorking(double amount) {
  FeeWorking working = Named(kPaymentOrderFee);
  PropertyParts(working, amount);
  AddStep(working, [&] {
    // Taken from the exact total, so 3300 gives exactly 1100.
    const ExactAmount third = working.total * ExactAmount(1, 3);
    working.steps.push_back({Texts().third, working.total.DecimalText() + Cp936FromUtf8("×1/3"), third});
  });
  working.figure = PaymentOrderFee(amount);
  return working;
}

FeeWorking IntellectualPropertyWorking(double amount) {
  FeeWorking working = Named(kIntellectualPropertyFee);
  // Lists the property schedule's parts unchanged; only the name and the legal basis differ.
  PropertyParts(working, amount);
  working.figure = IntellectualPropertyCaseFee(amount);
  return working;
}

FeeWorking BankruptcyWorking(double amount) {
  FeeWorking working = Named(kBankruptcyFee);
  PropertyParts(working, amount);
  // Halving comes before the cap, so the cap limits the halved fee and not the full one. A total
  // of 500000 becomes 250000 and stays below a cap of 300000.
  AddStep(working, [&] {
    working.steps.push_back({Texts().halfOfProperty, working.total.DecimalText() + Cp936FromUtf8("×50%"),
                             working.total * ExactAmount(1, 2)});
  });
  CapAt(working, kBankruptcyFee.cap, Texts().bankruptcyCap);
  working.figure = BankruptcyFee(amount);
  return working;
}

FeeWorking Halved(FeeWorking working) {
  working.basis += Texts().halfBasis;
  AddStep(working, [&] {
    // Read before the push, because Exact() returns the last step's result and so takes in any
    // step already there.
    const ExactAmount full = working.Exact();
    working.steps.push_back(
        {Texts().half, full.DecimalText() + Cp936FromUtf8("×50%"), full * ExactAmount(1, 2)});
  });
  working.figure *= 0.5;  // exact, as the page halves
  return working;
}

// Callers pick a working by its position, so this order of property, divorce and personality
// rights must be kept.
std::vector<FeeWorking> CaseFeeWorkings(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                                        PaymentMode payment) {
  std::vector<FeeWorking> workings = {PropertyCaseWorking(amount), DivorceCaseWorking(amount, divorceBase),
                                      PersonalityRightsWorking(amount, personalityBase)};
  if (payment == PaymentMode::Half) {
    for (FeeWorking& working : workings) working = Halved(std::move(working));
  }
  return workings;
}

std::vector<FeeWorking> ApplicationFeeWorkings(double amount) {
  return {ExecutionWorking(amount), PreservationWorking(amount), PaymentOrderWorking(amount)};
}

ShownFee Shown(const FeeWorking& working) {
  // The lambda holds a reference to the working, which is enough because ShowFee calls it, if at
  // all, before returning.
  return ShowFee(working.figure, [&working] { return working.ExactIfListed(); });
}

Text WorkingText(const FeeWorking& working) {
  const WorkingTexts& texts = Texts();
  const Text figure = FeeText(Shown(working), DisplayMode::Plain);
  // Without exact parts only the figure due can be stated, with a note that the calculation is not
  // listed.
  if (!working.listed) return texts.due + figure + texts.yuan + texts.notListed;

  Text text;
  for (const WorkingPart& part : working.parts) {
    text += part.band + texts.space;
    if (!part.calculation.empty()) text += part.calculation + texts.equals;
    text += part.figure ? part.figure->DecimalText() + texts.yuan : texts.notCharged;
    text += texts.partEnd + Text("\n");
  }
  text += texts.total + working.total.DecimalText() + texts.yuan;
  for (const WorkingStep& step : working.steps) {
    // Each step first closes the line before it, so the text never ends in a line break and splits
    // into lines without an empty last one.
    text += texts.partEnd + Text("\n") + step.what;
    if (step.calculation.empty()) {
      text += texts.comma + texts.payAt + step.result.DecimalText() + texts.pay;
    } else {
      text += texts.space + step.calculation + texts.equals + step.result.DecimalText() + texts.yuan;
    }
  }

  // The rounding to the fen, where it changes the exact fee.
  const ExactAmount exact = working.Exact();
  // Nothing needs explaining when the exact fee is already a whole number of fen, as with 3300.
  if (exact.WholeFen() && exact.FenText() == figure) return text;
  text += texts.comma;
  if (exact.FenText() == figure) {
    // An exact 76305.325 shown as 76305.33 takes the half fen wording; other fractions of a fen
    // take the plain rounding wording.
    return text + (exact.HalfFen() ? texts.halfFen : texts.roundedTo) + figure + texts.yuan;
  }
  // Never met with the amounts the boxes take: the double rounds to another fen.
  return text + texts.shownAs + DoubleText(working.figure) + texts.yuan + texts.shows + figure + texts.yuan;
}

}  // namespace zorvalin
