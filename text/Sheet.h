#pragma once
// A calculation sheet as plain data, for a court file: a title, the facts
// the calculation started from, a table where the figures form rows (the
// interest sheet's segments and payments), one section for each figure with
// how it was reached, and the notes at the foot of the last page. Each front
// end fills one (the fee pages a 诉讼费用计算单); the window draws any sheet
// the same way, on paper and into a PDF, on as many pages as it takes. All
// texts are code page 936.

#include <vector>

#include "text/Text.h"

namespace zorvalin {

struct SheetField {
  Text label;  // "计算日期"
  Text value;  // "2026年5月4日"
};

struct SheetSection {
  Text heading;             // "一、财产案件受理费"
  Text figure;              // "3300.00元"
  Text words;               // "人民币叁仟叁佰元整"
  Text basis;               // "依据：《诉讼费用交纳办法》第十三条（一）"; may be empty
  std::vector<Text> lines;  // how the figure was reached, one line each
};

struct SheetTableRow {
  // As many as the header has; a cell's text runs on over the empty cells
  // after it ("合计" over an empty 止日).
  std::vector<Text> cells;
  Text working;  // how the row's figure was reached, below it; may be empty
};

// Drawn ruled, its header again on each page it goes on to.
struct SheetTable {
  std::vector<Text> header;         // "起日", "止日", "天数", …
  std::vector<bool> figureColumns;  // set flush right; as many as the header has
  std::vector<SheetTableRow> rows;
};

struct Sheet {
  Text title;  // "诉讼费用计算单", on every page
  std::vector<SheetField> fields;
  SheetTable table;  // after the fields; none when it has no rows
  std::vector<SheetSection> sections;
  std::vector<Text> notes;  // at the foot of the last page
};

}  // namespace zorvalin
