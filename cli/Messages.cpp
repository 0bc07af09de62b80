/*
 * Joins pieces of user messages into owned strings, reserving the full length first so that
 * appending does not reallocate.
 */
#include "cli/Messages.h"

namespace zorvalin::cli {

std::string Bilingual(std::string_view chinese, std::string_view english) {
  std::string text;
  // The 3 is the length of the " / " separator.
  text.reserve(chinese.size() + 3 + english.size());
  text += chinese;
  text += " / ";
  text += english;
  return text;
}

namespace {

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
// "…" + std::string(…).
std::string Between(std::string_view open, std::string_view text, std::string_view close) {
  std::string quoted;
  quoted.reserve(open.size() + text.size() + close.size());
  quoted.append(open);
  quoted.append(text);
  quoted.append(close);
  return quoted;
}

}  // namespace

// The marks are passed as strings because each Chinese one takes several bytes.
std::string QuotedZh(std::string_view text) { return Between("“", text, "”"); }
std::string QuotedEn(std::string_view text) { return Between("'", text, "'"); }

}  // namespace zorvalin::cli
