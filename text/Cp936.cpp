#include "text/Cp936.h"

#include <cstddef>

#include "text/CodePageConversion.h"

namespace zorvalin {
namespace {

const char* EncodingName(Encoding encoding) { return encoding == Encoding::Utf8 ? "UTF-8" : "CP936"; }

std::string ConvertStrict(std::string_view input, Encoding to, Encoding from) {
  CodePageConversion handle(to, from);
  std::string out;
  out.reserve(input.size() + 8);
  const char* in = input.data();
  std::size_t inLeft = input.size();
  if (!handle.ConvertInto(in, inLeft, out)) {
    throw TextConversionError(std::string("text is not valid ") + EncodingName(from) + " or has no " +
                              EncodingName(to) + " form at byte " +
                              std::to_string(static_cast<std::size_t>(in - input.data())));
  }
  return out;
}

// Length of the UTF-8 sequence that starts with this byte; 1 for a byte that
// cannot start one, so that a bad byte is replaced on its own.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

Text Cp936FromUtf8(std::string_view utf8) {
  return Text(ConvertStrict(utf8, Encoding::Cp936, Encoding::Utf8));
}

std::string Utf8FromCp936(const Text& cp936) {
  return ConvertStrict(cp936.View(), Encoding::Utf8, Encoding::Cp936);
}

namespace {

// Converts from UTF-8 with the handle; whatever cannot be converted (a
// character the target lacks, a bad byte, a truncated tail) becomes '?'.
std::string ConvertLossy(CodePageConversion& handle, std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  while (!handle.ConvertInto(in, inLeft, out)) {
    // Skip the character that cannot be converted (or the one bad byte, or
    // the truncated tail), but never beyond the end of the input.
    std::size_t skip = Utf8SequenceLength(static_cast<unsigned char>(*in));
    if (skip > inLeft) skip = inLeft;
    // Never let a continuation byte of a malformed sequence be swallowed
    // together with a following valid character.
    for (std::size_t i = 1; i < skip; ++i) {
      if ((static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) {
        skip = i;
        break;
      }
    }
    out.push_back('?');
    in += skip;
    inLeft -= skip;
  }
  return out;
}

}  // namespace

Text Cp936FromUtf8Lossy(std::string_view utf8) {
  CodePageConversion handle(Encoding::Cp936, Encoding::Utf8);
  return Text(ConvertLossy(handle, utf8));
}

std::string Utf8Lossy(std::string_view bytes) {
  CodePageConversion handle(Encoding::Utf8, Encoding::Utf8);
  return ConvertLossy(handle, bytes);
}

}  // namespace zorvalin
