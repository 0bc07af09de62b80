#pragma once
// The texts of --help, in Chinese and English.

#include <string>

namespace zorvalin::cli {

std::string MainHelp(const std::string& storePath);
std::string FeeHelp(const std::string& storePath);
std::string DateHelp();
std::string BatchHelp(const std::string& storePath);
std::string BasesHelp(const std::string& storePath);

}  // namespace zorvalin::cli
