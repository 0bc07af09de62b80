/*
 * Turns one typed amount into the UTF-8 texts of its six fees. ReadAmount has to accept the amount
 * before Compute runs, since Compute works from the value kept there; Fill then copies either the
 * figures or the error into a record. The error text decides between them: while it is not empty,
 * the amount counts as refused.
 */
#include "cli/FeeFigures.h"

#include "cli/Messages.h"
#include "fees/AmountText.h"
#include "fees/FeeWorking.h"
#include "fees/ShownFees.h"
#include "fees/TypedAmount.h"

namespace zorvalin::cli {
namespace {

std::string RefusedAmountMessage(AmountVerdict verdict, std::string_view amount) {
  switch (verdict) {
    case AmountVerdict::Accepted:
      break;
    case AmountVerdict::Empty:
      return Bilingual("金额为空", "the amount is empty");
    case AmountVerdict::TooLong:
      return Bilingual("金额" + QuotedZh(amount) + "超过金额框的 11 位",
                       "the amount " + QuotedEn(amount) + " is longer than the amount box's 11 places");
    case AmountVerdict::NotANumber:
      return Bilingual("金额" + QuotedZh(amount) + "不是数字",
                       "the amount " + QuotedEn(amount) + " is not a number");
    case AmountVerdict::NotPositive:
      return Bilingual("金额" + QuotedZh(amount) + "不大于 0",
                       "the amount " + QuotedEn(amount) + " is not greater than 0");
  }
  // Reached for Accepted, which ReadAmount never passes.
  return {};
}

}  // namespace

bool FeeFigures::ReadAmount(std::string_view amountUtf8, Utf8Writer& utf8) {
  const Text typed = TypedText(amountUtf8);
  // The amount is kept before it is judged, so that the refusal and the record can quote it. After
  // a refusal value_ and the figures still hold the previous amount's, so Refused() must be asked
  // before they are used.
  amount_.clear();
  utf8.Append(amount_, typed);
  error_.clear();
  const TypedAmount read = ReadTypedAmount(typed);
  if (read.verdict != AmountVerdict::Accepted) {
    error_ = RefusedAmountMessage(read.verdict, amount_);
    return false;
  }
  value_ = read.amount;
  return true;
}

void FeeFigures::Compute(const BaseAmounts& bases, const FeeSettings& settings, Utf8Writer& utf8) {
  const auto [property, divorce, personality] =
      ShownCaseFees(value_, bases.divorceBase, bases.personalityBase, settings.payment);
  const auto [execution, preservation, paymentOrder] = ShownApplicationFees(value_);
  // The order of kFeeLabels, and of kFeeKeys from its third key on.
  const std::array<ShownFee, 6> fees = {property,  divorce,      personality,
                                        execution, preservation, paymentOrder};
  amountText_.clear();
  utf8.Append(amountText_, AmountToChineseText(value_));
  for (std::size_t i = 0; i < fees_.size(); ++i) {
    fees_[i].clear();
    utf8.Append(fees_[i], FeeText(fees[i], settings.display));
  }
  // Cleared before the return, or the previous amount's workings would stay when none are asked
  // for.
  for (std::string& working : workings_) working.clear();
  if (!settings.working) return;
  std::vector<FeeWorking> workings =
      CaseFeeWorkings(value_, bases.divorceBase, bases.personalityBase, settings.payment);
  // The application workings follow the case ones, to match kWorkingKeys; together they must be at
  // least six, since the loop below indexes that many.
  for (FeeWorking& application : ApplicationFeeWorkings(value_)) workings.push_back(std::move(application));
  for (std::size_t i = 0; i < workings_.size(); ++i) utf8.Append(workings_[i], WorkingText(workings[i]));
}

void FeeFigures::Fill(Record& record) const {
  record.clear();
  record.push_back({kFeeKeys[0], amount_});
  if (Refused()) {
    record.push_back({kErrorKey, error_});
    return;
  }
  record.push_back({kFeeKeys[1], amountText_});
  // The two amount keys come first, hence i + 2: the last fee, i = 5, takes kFeeKeys[7],
  // payment_order.
  for (std::size_t i = 0; i < fees_.size(); ++i) record.push_back({kFeeKeys[i + 2], fees_[i]});
  for (std::size_t i = 0; i < workings_.size(); ++i) {
    if (!workings_[i].empty()) record.push_back({kWorkingKeys[i], workings_[i]});
  }
}

}  // namespace zorvalin::cli
