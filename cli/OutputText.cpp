/*
 * Moves text between code page 936 and UTF-8 and escapes UTF-8 for JSON and CSV. Output goes
 * through Utf8Writer, which remembers each two-byte character it has converted, so repeated
 * characters skip the slow conversion; input goes through TypedText. The two escaping functions
 * append to a caller's string and expect UTF-8 already.
 */
#include "cli/OutputText.h"

#include <algorithm>

#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would pass as
// ASCII.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

void Utf8Writer::Append(std::string& out, const Text& text) {
  const std::string_view cp936 = text.View();
  std::size_t i = 0;
  while (i < cp936.size()) {
    const auto byte = static_cast<unsigned char>(cp936[i]);
    if (byte < 0x80) {
      out.push_back(cp936[i]);
      ++i;
      continue;
    }
    // A lead byte at the very end has no partner, so it is converted alone instead of reading past
    // the text.
    if (!IsLeadByte(byte) || i + 1 == cp936.size()) {
      out += Utf8FromCp936(Text(cp936.substr(i, 1)));  // the euro sign 0x80, or an error
      ++i;
      continue;
    }
    // The table of 65536 entries is allocated at the first two-byte character; 0 marks a pair not
    // yet converted.
    if (pairs_.empty()) pairs_.assign(1u << 16, 0);
    const std::size_t index = std::size_t{byte} << 8 | static_cast<unsigned char>(cp936[i + 1]);
    std::uint32_t& known = pairs_[index];
    if (known == 0) {
      const std::string utf8 = Utf8FromCp936(Text(cp936.substr(i, 2)));
      if (utf8.size() > 3) {  // not kept: never the case for code page 936
        out += utf8;
        i += 2;
        continue;
      }
      // The top byte holds the length and the lower three the UTF-8 bytes, first one lowest. For
      // 中, bytes D6 D0, the index is 0xD6D0 and E4 B8 AD packs to 0x03ADB8E4.
      std::uint32_t packed = static_cast<std::uint32_t>(utf8.size()) << 24;
      for (std::size_t k = 0; k < utf8.size(); ++k) {
        packed |= std::uint32_t{static_cast<unsigned char>(utf8[k])} << (8 * k);
      }
      known = packed;
    }
    const std::uint32_t count = known >> 24;
    for (std::uint32_t k = 0; k < count; ++k) out.push_back(static_cast<char>(known >> (8 * k)));
    i += 2;
  }
}

std::string Utf8Writer::Convert(const Text& cp936) {
  std::string out;
  Append(out, cp936);
  return out;
}

Text TypedText(std::string_view utf8) {
  // Most input is ASCII, the same in both encodings; iconv is slow to start.
  if (IsAscii(utf8)) return Text(utf8);
  return Cp936FromUtf8Lossy(utf8);
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

// Quotes a field only if it needs it: a"b becomes "a""b", while an empty field stays bare.
void AppendCsvField(std::string& out, std::string_view utf8) {
  // A plain loop: find_first_of runs memchr over the set for every byte.
  bool quoted = !utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' ');
  for (std::size_t i = 0; i < utf8.size() && !quoted; ++i) {
    const char c = utf8[i];
    quoted = c == ',' || c == '"' || c == '\r' || c == '\n';
  }
  if (!quoted) {
    out += utf8;
    return;
  }
  out.push_back('"');
  for (const char c : utf8) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace zorvalin::cli
