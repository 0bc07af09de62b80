#pragma once
// Messages for the user, in Chinese and English on one line: "中文 / English".

#include <string>
#include <string_view>

namespace zorvalin::cli {

std::string Bilingual(std::string_view chinese, std::string_view english);

// A piece of the user's input inside a message: “…” in the Chinese half,
// '…' in the English one.
std::string QuotedZh(std::string_view text);
std::string QuotedEn(std::string_view text);

}  // namespace zorvalin::cli
