#pragma once
// A calculation sheet as plain data, for a court file: a title, the facts
// the calculation started from, one section for each figure with how it was
// reached, and the notes at the foot of the page. Each front end fills one
// (the fee pages a 诉讼费用计算单); the window draws any sheet the same way,
// on paper and into a PDF. All texts are code page 936.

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

struct Sheet {
  Text title;  // "诉讼费用计算单"
  std::vector<SheetField> fields;
  std::vector<SheetSection> sections;
  std::vector<Text> notes;  // at the foot of the page
};

}  // namespace zorvalin
