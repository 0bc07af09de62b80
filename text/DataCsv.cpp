/*
 * Splits UTF-8 data text into the lines that hold data and prepares fields for display. Lines and
 * trimmed text are views into the caller's text, which must outlive them, while ShownField()
 * builds a text of its own.
 */
#include "text/DataCsv.h"

#include <algorithm>
#include <string>

#include "text/Cp936.h"

namespace zorvalin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShownFieldBytes = 40;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithControlsEscaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // In a signed char, bytes from 0x80 up would be negative and pass for controls.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      escaped += "\\x";
      escaped.push_back(kHex[byte >> 4]);
      escaped.push_back(kHex[byte & 0xF]);
    } else {
      escaped.push_back(c);
    }
  }
  return escaped;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

DataLines::DataLines(std::string_view utf8) : rest_(utf8) {
  if (rest_.starts_with(kByteOrderMark)) {
    rest_.remove_prefix(kByteOrderMark.size());
  }
  // An upper bound, as skipped lines count too: "a\nb\n" gives 3 for two lines.
  bound_ = static_cast<std::size_t>(std::count(rest_.begin(), rest_.end(), '\n')) + 1;
}

bool DataLines::Next(std::string_view& line, int& number) {
  while (!rest_.empty()) {
    ++number_;
    const auto end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    // Comes before the trim, which does not take '\r' for a blank.
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    line = TrimBlanks(line);
    if (!line.empty() && !line.starts_with('#')) {
      number = number_;
      return true;
    }
  }
  return false;
}

Text ShownField(std::string_view field) {
  if (field.size() > kShownFieldBytes) {
    // Cut before escaping, so the result can exceed 40 bytes. A character split here ends as '?'
    // in the lossy conversion.
    field = field.substr(0, kShownFieldBytes);
  }
  return Cp936FromUtf8Lossy(WithControlsEscaped(field));
}

}  // namespace zorvalin
