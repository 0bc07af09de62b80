#include <iconv.h>

#include <cerrno>

#include "text/CodePageConversion.h"
#include "text/Cp936.h"

namespace zorvalin {

// One iconv descriptor per conversion: descriptors carry shift state and are
// not safe to share between threads, and no caller converts in a tight loop
// (constant texts are converted once and kept).
struct CodePageConversion::State {
  iconv_t cd;
};

namespace {

const char* IconvName(Encoding encoding) { return encoding == Encoding::Utf8 ? "UTF-8" : "CP936"; }

}  // namespace

CodePageConversion::CodePageConversion(Encoding to, Encoding from)
    : state_(std::make_unique<State>(State{iconv_open(IconvName(to), IconvName(from))})) {
  if (state_->cd == reinterpret_cast<iconv_t>(-1)) {
    throw TextConversionError(std::string("iconv cannot convert from ") + IconvName(from) + " to " +
                              IconvName(to));
  }
}

CodePageConversion::~CodePageConversion() { iconv_close(state_->cd); }

bool CodePageConversion::ConvertInto(const char*& in, std::size_t& inLeft, std::string& out) {
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    char* inPtr = const_cast<char*>(in);  // iconv's signature lacks const
    const std::size_t rc = iconv(state_->cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    in = inPtr;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    // EILSEQ: invalid or unrepresentable; EINVAL: truncated. E2BIG: go on.
    if (rc == static_cast<std::size_t>(-1) && error != E2BIG) return false;
  }
  return true;
}

}  // namespace zorvalin
