#pragma once
// Windows only: UTF-8 texts to the system's UTF-16 and back, for the wide
// (W) functions every Windows file of the program calls, so that no path,
// name or message passes through the ANSI code page.

#include <string>
#include <string_view>

namespace zorvalin {

// A byte that is not UTF-8 becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace zorvalin
