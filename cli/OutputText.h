#pragma once
// Between the program's code page 936 texts and the terminal's UTF-8, and the
// two output forms' quoting (CSV fields, JSON strings).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace zorvalin::cli {

// Code page 936 to UTF-8 for output. Each character is converted once and
// remembered: a batch writes the same few dozen characters millions of times.
// Throws TextConversionError for bytes that are not code page 936.
class Utf8Writer {
 public:
  void Append(std::string& out, const Text& cp936);
  std::string Convert(const Text& cp936);

 private:
  // Indexed by lead byte << 8 | trail byte: the UTF-8 bytes (low three bytes,
  // first byte lowest) and their count (top byte); 0 until first converted.
  std::vector<std::uint32_t> pairs_;
};

// An argument or input field as the window would hold it once typed: in
// code page 936, a character that code page 936 lacks (or a byte that is no
// UTF-8) turned into '?'.
Text TypedText(std::string_view utf8);

// out += utf8 as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view utf8);

// out += utf8 as one CSV field: quoted when it holds a comma, a quote or a
// line break, or begins or ends with a space (the marks end with one).
void AppendCsvField(std::string& out, std::string_view utf8);

}  // namespace zorvalin::cli
