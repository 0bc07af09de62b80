// Code page 936 through Windows' own table, one character at a time, so that
// a conversion stops exactly at the first character it cannot convert.

#include <windows.h>

#include "text/CodePageConversion.h"

namespace zorvalin {

struct CodePageConversion::State {
  Encoding to;
  Encoding from;
};

namespace {

constexpr UINT kCp936 = 936;

// The length of the UTF-8 character at in, 0 when the bytes there are not one.
std::size_t Utf8CharacterLength(const unsigned char* in, std::size_t left) {
  const unsigned char lead = in[0];
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  if (length > left) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((in[i] & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  if (lead == 0xE0 && in[1] < 0xA0) return 0;
  if (lead == 0xED && in[1] >= 0xA0) return 0;
  if (lead == 0xF0 && in[1] < 0x90) return 0;
  if (lead == 0xF4 && in[1] >= 0x90) return 0;
  return length;
}

// The length of the code page 936 character at in (0x80 is the euro sign
// alone; 0x81 to 0xFE lead two bytes), 0 when it is cut short.
std::size_t Cp936CharacterLength(const unsigned char* in, std::size_t left) {
  if (in[0] <= 0x80 || in[0] == 0xFF) return 1;
  return left >= 2 ? 2 : 0;
}

// Converts one character, strictly: false when it is invalid or has no form
// in the target (no best fit, no default character).
bool ConvertOne(Encoding to, Encoding from, const char* in, std::size_t length, std::string& out) {
  wchar_t wide[4];
  const UINT fromPage = from == Encoding::Utf8 ? CP_UTF8 : kCp936;
  const int wideLength =
      ::MultiByteToWideChar(fromPage, MB_ERR_INVALID_CHARS, in, static_cast<int>(length), wide, 4);
  if (wideLength <= 0) return false;
  char bytes[8];
  int byteLength = 0;
  if (to == Encoding::Utf8) {
    byteLength = ::WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, bytes, sizeof bytes, nullptr, nullptr);
  } else {
    BOOL usedDefault = FALSE;
    byteLength = ::WideCharToMultiByte(kCp936, WC_NO_BEST_FIT_CHARS, wide, wideLength, bytes, sizeof bytes,
                                       nullptr, &usedDefault);
    if (usedDefault) return false;
  }
  if (byteLength <= 0) return false;
  out.append(bytes, static_cast<std::size_t>(byteLength));
  return true;
}

}  // namespace

CodePageConversion::CodePageConversion(Encoding to, Encoding from)
    : state_(std::make_unique<State>(State{to, from})) {}

CodePageConversion::~CodePageConversion() = default;

bool CodePageConversion::ConvertInto(const char*& in, std::size_t& inLeft, std::string& out) {
  while (inLeft > 0) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    if (bytes[0] < 0x80) {  // ASCII is the same in both
      out.push_back(in[0]);
      ++in;
      --inLeft;
      continue;
    }
    const std::size_t length = state_->from == Encoding::Utf8 ? Utf8CharacterLength(bytes, inLeft)
                                                              : Cp936CharacterLength(bytes, inLeft);
    if (length == 0 || !ConvertOne(state_->to, state_->from, in, length, out)) return false;
    in += length;
    inLeft -= length;
  }
  return true;
}

}  // namespace zorvalin
