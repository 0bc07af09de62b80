#pragma once
// The fee kinds of Articles 13 and 14 of the litigation cost measures that
// the case acceptance and application fee pages do not show, grouped by
// article, in the order of their items. Each kind's fee is a fixed figure, a
// range, or computed from an amount. Within a range each province sets its
// own figure, so a range is only ever shown as a range.
//
// All texts are code page 936, built once on first use.

#include <cstdint>
#include <vector>

#include "text/Text.h"

namespace zorvalin {

enum class FeeFigure { Fixed, Range, Computed };

struct OtherFeeKind {
  Text citation;  // the article and item, such as "第十三条（二）3"
  Text rule;      // the kind of case or application and its condition, one line
  FeeFigure figure;
  // Whole yuan. Fixed: both hold the fee. Range: its two ends. Computed: 0.
  std::int32_t lowest;
  std::int32_t highest;
  // "10元", "50元至100元"; for a computed fee, how it is computed, in short.
  Text figureText;
  // Computed only (null otherwise): the fee of an amount greater than 0, and
  // what that amount is, such as "破产财产总额".
  double (*fee)(double amount);
  Text amountName;
};

struct OtherFeeGroup {
  Text heading;  // such as "案件受理费（第十三条）"
  std::vector<OtherFeeKind> kinds;
};

// The two groups, Article 13 then Article 14. The same object on every call.
const std::vector<OtherFeeGroup>& OtherFeeGroups();

}  // namespace zorvalin
