#pragma once
// The two rate files, in the form of the built-in tables: '#' comment lines,
// a header, then one row a day.
//   LPR:        "date,lpr_1y,lpr_5y", rows such as "2026-07-20,3.00,3.50"
//   benchmark:  "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y"
// Rates are percent a year, more than 0 and at most 100, with at most four
// decimals. The text is UTF-8; one bad row makes the whole text unusable.

#include <optional>
#include <string_view>
#include <vector>

#include "interest/RateTables.h"
#include "text/Text.h"

namespace zorvalin {

struct RateCsvError {
  int line;     // 1-based line of the text
  Text reason;  // what is wrong with it, in Chinese
};

template <class Row>
struct RateCsvResult {
  std::vector<Row> rows;  // in the order of the text; empty on error
  std::optional<RateCsvError> error;
};

// A row is bad when it has another number of fields, a day that is not a
// real day written yyyy-MM-dd (1601-9999), a rate not of the form above, or
// a day already named on an earlier line; an LPR row also when its day lies
// before the first publication, 2019-08-20. Blank lines are skipped, a UTF-8
// byte order mark, CR LF line ends and spaces around a field accepted.
RateCsvResult<LprRow> ParseLprCsv(std::string_view utf8);
RateCsvResult<BenchmarkRow> ParseBenchmarkCsv(std::string_view utf8);

}  // namespace zorvalin
