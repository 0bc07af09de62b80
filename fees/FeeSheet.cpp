/*
 * Builds the printable sheet for the case acceptance fees or for the application fees. Both entry
 * points run the same steps: Begin writes the title, the date and the amount, AddFees turns each
 * working into a section, and End adds the program field and the notes. Fields appear in the order
 * they are pushed, so the fields that only the case fee sheet has go in between Begin and End. The
 * constant texts are converted to code page 936 once and shared by every sheet.
 */
#include "fees/FeeSheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "fees/AmountText.h"
#include "fees/BillText.h"
#include "fees/FeeWorking.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

struct SheetTexts {
  Text title = Cp936FromUtf8("诉讼费用计算单");
  Text date = Cp936FromUtf8("计算日期");
  Text disputed = Cp936FromUtf8("标的金额");
  Text applied = Cp936FromUtf8("申请金额");
  Text payment = Cp936FromUtf8("交纳方式");
  Text full = Cp936FromUtf8("全额交纳");
  Text half = Cp936FromUtf8("减半交纳（《诉讼费用交纳办法》第十五条、第十六条、第十八条）");
  Text bases = Cp936FromUtf8("起算基数");
  Text divorceBase = Cp936FromUtf8("离婚案件");
  Text personalityBase = Cp936FromUtf8("元，人格权侵权案件");
  Text program = Cp936FromUtf8("计算程序");
  Text yuan = Cp936FromUtf8("元");
  Text open = Cp936FromUtf8("（");
  Text close = Cp936FromUtf8("）");
  Text basis = Cp936FromUtf8("依据：");
  std::array<Text, 3> numbers = {Cp936FromUtf8("一、"), Cp936FromUtf8("二、"), Cp936FromUtf8("三、")};
  Text aid = Cp936FromUtf8(
      "本计算单是按《诉讼费用交纳办法》计算诉讼费用的辅助工具，不是交费通知；应交数额以人民法院的交费通知为准"
      "。");
  Text rounding = Cp936FromUtf8("各项费用按分四舍五入；计算过程中的各部分为精确值。");
};

// Built on the first call and kept for the rest of the run, so the references handed out stay
// valid.
const SheetTexts& Texts() {
  static const SheetTexts texts;
  return texts;
}

// "150000元（人民币壹拾伍万元整）": as typed, then in bill words.
Text AmountValue(const Text& typed, double amount) {
  // The figures repeat the typed text while the words are written from the double, so the caller
  // must pass both for one and the same amount.
  const SheetTexts& texts = Texts();
  return typed + texts.yuan + texts.open + AmountToBillText(amount) + texts.close;
}

Sheet Begin(const Text& amountLabel, double amount, const SheetOrigin& origin) {
  const SheetTexts& texts = Texts();
  Sheet sheet;
  sheet.title = texts.title;
  sheet.fields.push_back({texts.date, origin.date});
  sheet.fields.push_back({amountLabel, AmountValue(origin.typedAmount, amount)});
  return sheet;
}

void AddFees(Sheet& sheet, const std::vector<FeeWorking>& fees) {
  const SheetTexts& texts = Texts();
  for (std::size_t i = 0; i < fees.size(); ++i) {
    const FeeWorking& fee = fees[i];
    SheetSection section;
    // The array holds three numerals and the index is not checked, so a fee list may have at most
    // three entries.
    section.heading = texts.numbers[i] + fee.name;
    const ShownFee shown = Shown(fee);
    section.figure = FeeText(shown, DisplayMode::Plain) + texts.yuan;
    section.words = FeeText(shown, DisplayMode::Bill);
    section.basis = texts.basis + fee.basis;
    const Text workingText = WorkingText(fee);
    // The view borrows the bytes of workingText, which therefore has to stay a named variable
    // until the loop ends.
    const std::string_view working = workingText.View();
    // Splits at '\n' with no empty line added at the end: for "a\nb" the pieces are [0,1) and
    // [2,3), then start is 4, past the size of 3. Searching bytes is sound because no code page
    // 936 trail byte equals '\n'.
    for (std::size_t start = 0; start <= working.size();) {
      const std::size_t end = std::min(working.find('\n', start), working.size());
      section.lines.emplace_back(working.substr(start, end - start));
      start = end + 1;
    }
    sheet.sections.push_back(std::move(section));
  }
}

void End(Sheet& sheet, const SheetOrigin& origin) {
  const SheetTexts& texts = Texts();
  sheet.fields.push_back({texts.program, origin.program});
  sheet.notes = {texts.rounding, texts.aid};
}

}  // namespace

Sheet CaseFeeSheet(double amount, std::int32_t divorceBase, std::int32_t personalityBase, PaymentMode payment,
                   const SheetOrigin& origin) {
  const SheetTexts& texts = Texts();
  Sheet sheet = Begin(texts.disputed, amount, origin);
  sheet.fields.push_back({texts.payment, payment == PaymentMode::Half ? texts.half : texts.full});
  sheet.fields.push_back({texts.bases, texts.divorceBase + IntegerText(divorceBase) + texts.personalityBase +
                                           IntegerText(personalityBase) + texts.yuan});
  // The payment field above only names the mode; the halving itself happens in the workings.
  AddFees(sheet, CaseFeeWorkings(amount, divorceBase, personalityBase, payment));
  End(sheet, origin);
  return sheet;
}

Sheet ApplicationFeeSheet(double amount, const SheetOrigin& origin) {
  Sheet sheet = Begin(Texts().applied, amount, origin);
  AddFees(sheet, ApplicationFeeWorkings(amount));
  End(sheet, origin);
  return sheet;
}

}  // namespace zorvalin
