#pragma once
// The system's converter between UTF-8 and code page 936, which Cp936.cpp
// builds its conversions on: iconv on Debian (CodePageConversionIconv.cpp),
// Windows' own code page tables on Windows (CodePageConversionWindows.cpp).

#include <cstddef>
#include <memory>
#include <string>

namespace zorvalin {

enum class Encoding { Utf8, Cp936 };

class CodePageConversion {
 public:
  // Throws TextConversionError when the system cannot convert between the two.
  CodePageConversion(Encoding to, Encoding from);
  ~CodePageConversion();
  CodePageConversion(const CodePageConversion&) = delete;
  CodePageConversion& operator=(const CodePageConversion&) = delete;

  // Converts as much of [in, in + inLeft) as it can and appends it to out.
  // Returns false when it stopped at bytes that are invalid, truncated or
  // have no form in the target, with in and inLeft pointing at them.
  bool ConvertInto(const char*& in, std::size_t& inLeft, std::string& out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvalin
