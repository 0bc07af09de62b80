#pragma once
// Conversion between UTF-8 (source files, Qt) and code page 936 (the program's texts).

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/Text.h"

namespace zorvalin {

class TextConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TextConversionError when the input is not valid UTF-8 or holds a
// character that code page 936 cannot represent.
Text Cp936FromUtf8(std::string_view utf8);

// Throws TextConversionError when the input is not valid code page 936.
std::string Utf8FromCp936(const Text& cp936);

// For text that comes from outside (typed or pasted): every character that
// code page 936 lacks becomes '?', so it can never pass for a digit.
Text Cp936FromUtf8Lossy(std::string_view utf8);

// Bytes that should be UTF-8 (a file's path) as valid UTF-8: every character
// is kept whole, and each byte that is not UTF-8 becomes '?'.
std::string Utf8Lossy(std::string_view bytes);

}  // namespace zorvalin
