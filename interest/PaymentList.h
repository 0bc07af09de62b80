#pragma once
// The partial payments as one typed line: entries "日期:金额" (yyyy-mm-dd,
// then yuan), separated by a semicolon, a comma or spaces; the full-width
// forms ：；， are read as their ASCII ones. The amounts stay as typed, for
// the computation to read and refuse exactly.

#include <cstddef>
#include <optional>
#include <vector>

#include "interest/InterestRequest.h"
#include "text/Text.h"

namespace zorvalin {

struct PaymentListRead {
  std::vector<TypedPayment> payments;
  std::optional<std::size_t> badEntry;  // the first entry not so written, counted from 0
};

PaymentListRead ReadPaymentList(const Text& typed);

// "第2笔还款应写作 日期:金额，如 2024-03-01:5000"; entries counted from 0.
Text BadPaymentEntryText(std::size_t entry);

}  // namespace zorvalin
