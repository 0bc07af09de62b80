#pragma once
// The Measures' text as the program ships it (the reference page's text), for
// the tests that hold the fee rules and figures against the law's own words.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvalin::test {

// The text cut into paragraphs: a line that starts with a space (U+3000 or
// ASCII) begins one, the others continue the paragraph they wrap. Leading
// spaces are dropped.
std::vector<std::string> MeasuresParagraphs();

// A whole-yuan figure as the Measures write it: 10000 is "1万元", 1000 "1000元".
std::string MeasuresYuan(std::int64_t yuan);

// The item a citation such as "第十三条（二）1" names: its own paragraphs,
// from the one that opens it ("(二)…") up to the next item or article, and the
// numbered sub-item the citation adds ("1", or empty). No paragraphs when the
// text has no such item.
struct CitedItem {
  std::vector<std::string> paragraphs;
  std::string subItem;
};
CitedItem FindCitedItem(const std::vector<std::string>& paragraphs, const std::string& citation);

// The paragraph of the item's numbered sub-item ("1．…"), or empty.
std::string SubItemParagraph(const CitedItem& item);

}  // namespace zorvalin::test
