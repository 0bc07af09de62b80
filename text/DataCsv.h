#pragma once
// The form every data file of the program shares: UTF-8 text, '#' comment
// lines, a header line, then rows of comma-separated fields. These are its
// lines and fields; each file's parser checks its own header and rows.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/Text.h"

namespace zorvalin {

// Spaces and tabs around a field or a line are no part of it.
std::string_view TrimBlanks(std::string_view text);

// The lines of a data file that hold something, trimmed. A UTF-8 byte order
// mark and CR LF line ends are accepted; blank lines and lines starting with
// '#' are passed over.
class DataLines {
 public:
  explicit DataLines(std::string_view utf8);

  // The next line that holds something and its number (from 1); false once
  // the text is used up.
  bool Next(std::string_view& line, int& number);

  // How many lines the text has at most, to reserve room for its rows.
  std::size_t Bound() const { return bound_; }

 private:
  std::string_view rest_;
  int number_ = 0;
  std::size_t bound_ = 0;
};

// The first N fields of a line, trimmed; count says how many there were.
template <std::size_t N>
struct DataFields {
  explicit DataFields(std::string_view line) {
    for (;;) {
      const auto comma = line.find(',');
      if (count < N) {
        field[count] = TrimBlanks(line.substr(0, comma));
      }
      ++count;
      if (comma == std::string_view::npos) {
        return;
      }
      line.remove_prefix(comma + 1);
    }
  }

  // Exactly these fields, as a header line names its columns.
  bool Are(const std::array<std::string_view, N>& names) const { return count == N && field == names; }

  std::array<std::string_view, N> field{};
  std::size_t count = 0;
};

// A field as a message quotes it: cut after 40 bytes, its control
// characters written out as two hex digits, a NUL too (\x00, \x1F: raw,
// they would vanish from the message or cut it short; a NUL as \0 would run
// into the digits after it and read as another character), and whatever
// code page 936 cannot hold shown as '?'.
Text ShownField(std::string_view field);

}  // namespace zorvalin
