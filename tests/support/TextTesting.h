#pragma once
// Texts in tests: an expected text is written as its bytes ("0.00",
// "\xBC\xD9\xC8\xD5"), compared with a Text byte for byte; a failing Text is
// printed in UTF-8 where it converts, so the message is readable.

#include <ostream>
#include <string_view>

#include "text/Cp936.h"
#include "text/Text.h"

namespace zorvalin {

inline bool operator==(const Text& text, std::string_view bytes) { return text.View() == bytes; }

inline void PrintTo(const Text& text, std::ostream* out) {
  try {
    *out << '"' << Utf8FromCp936(text) << '"';
  } catch (const TextConversionError&) {
    *out << "bytes \"" << text.View() << '"';
  }
}

}  // namespace zorvalin
