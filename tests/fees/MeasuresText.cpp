/*
 * Cuts the Measures' text into paragraphs and finds in them the item a citation names. The list
 * MeasuresParagraphs returns goes into FindCitedItem, and SubItemParagraph narrows that result to
 * one numbered paragraph. Nothing is cached: each call of MeasuresParagraphs reads the file again,
 * and a file that cannot be opened gives an empty list.
 */
#include "tests/fees/MeasuresText.h"

#include <fstream>

namespace zorvalin::test {

std::vector<std::string> MeasuresParagraphs() {
  std::ifstream file(ZORVALIN_MEASURES_TEXT);
  std::vector<std::string> paragraphs;
  const std::string wideSpace = "\u3000";
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first line starts a paragraph even without a leading space, since back() below needs one
    // to exist. An empty line adds an empty paragraph, which an unindented next line then fills.
    const bool starts = line.empty() || line[0] == ' ' || line.starts_with(wideSpace) || paragraphs.empty();
    std::size_t from = 0;
    // At the end of the line compare sees an empty remainder, which matches neither space, so a
    // line of spaces ends the loop with from at its size.
    while (line.compare(from, 1, " ") == 0 || line.compare(from, wideSpace.size(), wideSpace) == 0) {
      from += line.compare(from, 1, " ") == 0 ? 1 : wideSpace.size();
    }
    if (starts) {
      paragraphs.push_back(line.substr(from));
    } else {
      paragraphs.back() += line.substr(from);
    }
  }
  return paragraphs;
}

std::string MeasuresYuan(std::int64_t yuan) {
  if (yuan % 10000 == 0) return std::to_string(yuan / 10000) + "万元";
  return std::to_string(yuan) + "元";
}

CitedItem FindCitedItem(const std::vector<std::string>& paragraphs, const std::string& citation) {
  const std::string articleEnd = "条";
  const std::string open = "（";
  const std::string close = "）";
  const std::size_t articleLength = citation.find(articleEnd);
  const std::size_t itemEnd = citation.find(close);
  if (articleLength == std::string::npos || itemEnd == std::string::npos ||
      citation.compare(articleLength + articleEnd.size(), open.size(), open) != 0) {
    return {};
  }
  const std::string article = citation.substr(0, articleLength + articleEnd.size());
  const std::size_t itemStart = articleLength + articleEnd.size() + open.size();
  // The citation has full-width brackets, the text ASCII ones: "第十三条（二）1" gives article "第十三条",
  // item "(二)" and sub-item "1".
  const std::string item = "(" + citation.substr(itemStart, itemEnd - itemStart) + ")";

  CitedItem cited;
  cited.subItem = citation.substr(itemEnd + close.size());
  std::size_t i = 0;
  while (i < paragraphs.size() && !paragraphs[i].starts_with(article)) ++i;
  // Items follow their article up to the next article or chapter.
  for (++i; i < paragraphs.size() && !paragraphs[i].starts_with("第"); ++i) {
    if (!paragraphs[i].starts_with(item)) continue;
    cited.paragraphs.push_back(paragraphs[i]);
    for (std::size_t k = i + 1; k < paragraphs.size(); ++k) {
      if (paragraphs[k].starts_with("(") || paragraphs[k].starts_with("第")) break;
      cited.paragraphs.push_back(paragraphs[k]);
    }
    return cited;
  }
  return cited;
}

std::string SubItemParagraph(const CitedItem& item) {
  if (item.subItem.empty()) return "";
  for (std::size_t k = 1; k < item.paragraphs.size(); ++k) {
    // The "．" after the number keeps sub-item "1" from matching a paragraph that opens with "10．".
    if (item.paragraphs[k].starts_with(item.subItem + "．")) return item.paragraphs[k];
  }
  return "";
}

}  // namespace zorvalin::test
