#pragma once
// One amount's figures as the two fee pages show them: the amount in Chinese
// numerals and the six fees, as UTF-8 texts.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "cli/OutputText.h"
#include "cli/Record.h"
#include "fees/DisplayMode.h"
#include "settings/BaseAmountStore.h"

namespace zorvalin::cli {

struct FeeSettings {
  PaymentMode payment = PaymentMode::Full;  // Half halves the three case acceptance fees
  DisplayMode display = DisplayMode::Plain;
  bool working = false;  // each fee's working, as the result buttons' tooltips show it
};

// The keys of an amount's record: the amount as given, its Chinese text, and
// the six fees in the pages' order (property, divorce, personality rights;
// execution, preservation, payment order).
inline constexpr std::array<std::string_view, 8> kFeeKeys = {"amount",       "amount_text",  "property",
                                                             "divorce",      "personality",  "execution",
                                                             "preservation", "payment_order"};

// With --working, the keys of the six fees' workings.
inline constexpr std::array<std::string_view, 6> kWorkingKeys = {
    "property_working",  "divorce_working",      "personality_working",
    "execution_working", "preservation_working", "payment_order_working"};

// The pages' names of the six results, in the same order.
inline constexpr std::array<std::string_view, 6> kFeeLabels = {
    "财产案件", "离婚案件(涉及财产)", "人格权侵权损害赔偿", "执行案件", "财产保全", "支付令"};

// Reused from one amount to the next, so that a batch allocates little.
class FeeFigures {
 public:
  // Reads the amount as the pages' amount boxes do. False when they would
  // refuse it; Error() then says why.
  bool ReadAmount(std::string_view amountUtf8, Utf8Writer& utf8);

  // The texts of the amount read, with these bases and options.
  void Compute(const BaseAmounts& bases, const FeeSettings& settings, Utf8Writer& utf8);

  // Refuses the amount read, for a reason outside it (no bases).
  void Refuse(std::string message) { error_ = std::move(message); }

  bool Refused() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& Amount() const { return amount_; }
  const std::string& AmountText() const { return amountText_; }
  const std::array<std::string, 6>& Fees() const { return fees_; }
  // Each fee's working, lines joined by '\n'; empty unless asked for.
  const std::array<std::string, 6>& Workings() const { return workings_; }

  // The amount as given and either its figures or its error.
  void Fill(Record& record) const;

 private:
  std::string amount_;  // as given, in valid UTF-8
  double value_ = 0;
  std::string amountText_;
  std::array<std::string, 6> fees_;
  std::array<std::string, 6> workings_;
  std::string error_;
};

}  // namespace zorvalin::cli
