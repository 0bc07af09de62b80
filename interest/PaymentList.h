#pragma once
// Lists typed on one line: the partial payments, entries "日期:金额"
// (yyyy-mm-dd, then yuan), and the excluded spans of delayed performance,
// entries "起日:止日"; entries are separated by a semicolon, a comma or
// spaces, and the full-width forms ：；， are read as their ASCII ones. The
// amounts stay as typed, for the computation to read and refuse exactly.

#include <cstddef>
#include <optional>
#include <vector>

#include "interest/InterestRequest.h"
#include "text/Text.h"

namespace zorvalin {

// The entries of such a line, each as typed but with the full-width
// separators and colon made ASCII; the command line splits its --payment
// values by it, as the page splits its box.
std::vector<Text> ListEntries(const Text& typed);

struct PaymentListRead {
  std::vector<TypedPayment> payments;
  std::optional<std::size_t> badEntry;  // the first entry not so written, counted from 0
};

PaymentListRead ReadPaymentList(const Text& typed);

struct SpanListRead {
  std::vector<DaySpan> spans;
  std::optional<std::size_t> badEntry;  // the first entry not so written, counted from 0
};

SpanListRead ReadSpanList(const Text& typed);

// "第2笔还款应写作 日期:金额，如 2024-03-01:5000"; entries counted from 0.
Text BadPaymentEntryText(std::size_t entry);

// "第2个停止计算期间应写作 起日:止日，如 2024-03-01:2024-05-31"
Text BadSpanEntryText(std::size_t entry);

}  // namespace zorvalin
