#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "cli/Console.h"
#include "text/WideText.h"

namespace zorvalin::cli {
namespace {

// The length of a UTF-8 tail that a following write completes: a character
// is never split between two writes to the console.
std::size_t IncompleteTail(const std::string& bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

// Writes UTF-8 to a console as UTF-16.
class ConsoleWriter : public std::streambuf {
 public:
  explicit ConsoleWriter(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? 0 : traits_type::eof();
    pending_.push_back(traits_type::to_char_type(c));
    if (pending_.size() >= 4096) Flush();
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.size() >= 4096) Flush();
    return count;
  }
  int sync() override { return Flush() ? 0 : -1; }

 private:
  bool Flush() {
    const std::size_t keep = IncompleteTail(pending_);
    const std::wstring wide = WideFromUtf8(std::string_view(pending_).substr(0, pending_.size() - keep));
    pending_.erase(0, pending_.size() - keep);
    DWORD written = 0;
    return wide.empty() ||
           ::WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  }

  HANDLE console_;
  std::string pending_;
};

// Reads a console's UTF-16 as UTF-8.
class ConsoleReader : public std::streambuf {
 public:
  explicit ConsoleReader(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    wchar_t wide[1024];
    DWORD read = 0;
    if (!::ReadConsoleW(console_, wide, 1024, &read, nullptr) || read == 0) return traits_type::eof();
    // Ctrl+Z at the start of a line ends the input, as in cmd.exe.
    if (wide[0] == L'\x1a') return traits_type::eof();
    buffer_ = Utf8FromWide(std::wstring_view(wide, read));
    // The console ends a line with CR LF; the commands read LF.
    std::erase(buffer_, '\r');
    if (buffer_.empty()) return underflow();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  HANDLE console_;
  std::string buffer_;
};

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode);
}

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void UseUtf8Console() {
  static ConsoleWriter out(::GetStdHandle(STD_OUTPUT_HANDLE));
  static ConsoleWriter err(::GetStdHandle(STD_ERROR_HANDLE));
  static ConsoleReader in(::GetStdHandle(STD_INPUT_HANDLE));
  // A pipe or a file gets and gives bytes as they are: UTF-8, lines ending in LF.
  if (IsConsole(::GetStdHandle(STD_OUTPUT_HANDLE))) {
    std::cout.rdbuf(&out);
  } else {
    _setmode(_fileno(stdout), _O_BINARY);
  }
  if (IsConsole(::GetStdHandle(STD_ERROR_HANDLE))) {
    std::cerr.rdbuf(&err);
  } else {
    _setmode(_fileno(stderr), _O_BINARY);
  }
  if (IsConsole(::GetStdHandle(STD_INPUT_HANDLE))) {
    std::cin.rdbuf(&in);
  } else {
    _setmode(_fileno(stdin), _O_BINARY);
  }
}

}  // namespace zorvalin::cli
