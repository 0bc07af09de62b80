#include "text/Cp936.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace zorvalin {
namespace {

// One iconv descriptor per conversion: descriptors carry shift state and are
// not safe to share between threads, and no caller converts in a tight loop
// (constant texts are converted once and kept).
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw TextConversionError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~IconvHandle() { iconv_close(cd_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // Converts as much of [in, in + inLeft) as it can and appends it to out.
  // Returns 0 when everything was converted, otherwise the errno of the stop
  // (EILSEQ: invalid or unrepresentable sequence; EINVAL: truncated sequence),
  // with in and inLeft pointing at the offending bytes.
  int ConvertInto(const char*& in, std::size_t& inLeft, std::string& out) {
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      char* inPtr = const_cast<char*>(in);  // iconv's signature lacks const
      const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      in = inPtr;
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc == static_cast<std::size_t>(-1) && error != E2BIG) {
        return error;
      }
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

std::string ConvertStrict(std::string_view input, const char* to, const char* from) {
  IconvHandle handle(to, from);
  std::string out;
  out.reserve(input.size() + 8);
  const char* in = input.data();
  std::size_t inLeft = input.size();
  if (handle.ConvertInto(in, inLeft, out) != 0) {
    throw TextConversionError(std::string("text is not valid ") + from + " or has no " + to +
                              " form at byte " + std::to_string(static_cast<std::size_t>(in - input.data())));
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

Text Cp936FromUtf8(std::string_view utf8) { return Text(ConvertStrict(utf8, "CP936", "UTF-8")); }

std::string Utf8FromCp936(const Text& cp936) { return ConvertStrict(cp936.View(), "UTF-8", "CP936"); }

namespace {

// Converts from UTF-8 with the handle; whatever cannot be converted (a
// character the target lacks, a bad byte, a truncated tail) becomes '?'.
std::string ConvertLossy(IconvHandle& handle, std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  while (handle.ConvertInto(in, inLeft, out) != 0) {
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
  IconvHandle handle("CP936", "UTF-8");
  return Text(ConvertLossy(handle, utf8));
}

std::string Utf8Lossy(std::string_view bytes) {
  IconvHandle handle("UTF-8", "UTF-8");
  return ConvertLossy(handle, bytes);
}

}  // namespace zorvalin
