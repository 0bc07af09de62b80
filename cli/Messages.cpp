#include "cli/Messages.h"

namespace zorvalin::cli {

std::string Bilingual(std::string_view chinese, std::string_view english) {
  std::string text;
  text.reserve(chinese.size() + 3 + english.size());
  text += chinese;
  text += " / ";
  text += english;
  return text;
}

std::string QuotedZh(std::string_view text) { return "“" + std::string(text) + "”"; }
std::string QuotedEn(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace zorvalin::cli
