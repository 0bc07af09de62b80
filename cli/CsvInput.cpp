/*
 * Prepares lines of batch input and cuts them into fields. BareLine has to come before
 * SplitCsvLine, because a carriage return left after a closing quote counts as stray text and
 * makes the split return 0.
 */
#include "cli/CsvInput.h"

#include <algorithm>

namespace zorvalin::cli {

// The line a,"b ""c""", gives three fields: a, then b "c", then an empty one after the last comma.
// An empty line gives one empty field, so 0 is left to mean a malformed line.
std::size_t SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
  std::size_t count = 0;
  std::size_t pos = 0;
  for (;;) {
    if (fields.size() <= count) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      for (;;) {
        const std::size_t quote = line.find('"', pos);
        if (quote == std::string_view::npos) return 0;
        field.append(line, pos, quote - pos);
        pos = quote + 1;
        if (pos < line.size() && line[pos] == '"') {
          field.push_back('"');
          ++pos;
          continue;
        }
        break;
      }
      if (pos < line.size() && line[pos] != ',') return 0;
    } else {
      const std::size_t comma = std::min(line.find(',', pos), line.size());
      field.append(line, pos, comma - pos);
      pos = comma;
    }
    if (pos >= line.size()) return count;
    ++pos;  // the comma
  }
}

bool IsHeaderLine(std::string_view line) {
  return !line.empty() && std::none_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view BareLine(std::string_view line, bool firstLine) {
  if (firstLine && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace zorvalin::cli
