#pragma once
// How each computed fee is reached, band by band, as the fee pages' result
// buttons, the command line's "fee --working" and the fee sheet show it:
//
//   不超过1万元的部分 50元；
//   超过1万元至10万元的部分 90000×2.5%＝2250元；
//   超过10万元至20万元的部分 50000×2%＝1000元；
//   合计3300元
//
// The parts are exact decimals of the amount as typed; the last line is the
// figure the page shows, and where rounding to the fen changes the exact
// total, the working says how it was rounded (四舍五入, also at a half fen).

#include <cstdint>
#include <optional>
#include <vector>

#include "fees/DisplayMode.h"
#include "fees/ExactAmount.h"
#include "fees/ShownFee.h"
#include "text/Text.h"

namespace zorvalin {

// One band of a schedule, or a fixed part of a fee.
struct WorkingPart {
  Text band;                          // "超过1万元至10万元的部分", "每件交纳（基数）"
  Text calculation;                   // "90000×2.5%"; empty for a fixed figure
  std::optional<ExactAmount> figure;  // none: the band is not charged (不另行交纳)
};

// What is done to the parts' total: a third, halving, a cap.
struct WorkingStep {
  Text what;         // "减半交纳", "比照财产案件受理费的1/3", "最高不超过5000元"
  Text calculation;  // "3300×50%"; empty when the step only names its result
  ExactAmount result;
};

struct FeeWorking {
  Text name;   // "财产案件受理费"
  Text basis;  // the article and item of the measures: "《诉讼费用交纳办法》第十三条（一）"
  // False for an amount whose exact decimals are beyond the working (more
  // than 15 decimals or 16 whole digits): the parts are not listed then.
  bool listed = true;
  std::vector<WorkingPart> parts;
  ExactAmount total;  // of the parts
  std::vector<WorkingStep> steps;
  double figure = 0;  // the fee as the schedules compute it, to the bit

  // The exact fee: the last step's result, or the parts' total.
  ExactAmount Exact() const { return steps.empty() ? total : steps.back().result; }
  // The same, or none where the parts are not listed.
  std::optional<ExactAmount> ExactIfListed() const {
    return listed ? std::optional<ExactAmount>(Exact()) : std::nullopt;
  }
};

FeeWorking PropertyCaseWorking(double amount);
FeeWorking DivorceCaseWorking(double amount, std::int32_t divorceBase);
FeeWorking PersonalityRightsWorking(double amount, std::int32_t personalityBase);
FeeWorking ExecutionWorking(double amount);
FeeWorking PreservationWorking(double amount);
FeeWorking PaymentOrderWorking(double amount);
FeeWorking IntellectualPropertyWorking(double amount);
FeeWorking BankruptcyWorking(double amount);

// The working of a case acceptance fee paid in half (减半交纳): one more step,
// and the figure halved as the page halves it.
FeeWorking Halved(FeeWorking working);

// The three case acceptance fees of the case fee page, and the three
// application fees of the application fee page, in the pages' order.
std::vector<FeeWorking> CaseFeeWorkings(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                                        PaymentMode payment);
std::vector<FeeWorking> ApplicationFeeWorkings(double amount);

// The fee as the pages show it, its figure and words from one fen
// (fees/ShownFee.h).
ShownFee Shown(const FeeWorking& working);

// The working as lines joined by '\n', each part's line ending in "；", the
// last line the total as the page shows it.
Text WorkingText(const FeeWorking& working);

}  // namespace zorvalin
