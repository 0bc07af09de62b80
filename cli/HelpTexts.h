#pragma once
// The texts of --help, in Chinese and English.

#include <string>

#include "settings/StoreLocations.h"

namespace zorvalin::cli {

std::string MainHelp(const StoreLocations& stores);
std::string FeeHelp(const StoreLocations& stores);
std::string DateHelp();
std::string DaysHelp();
std::string BatchHelp(const StoreLocations& stores);
std::string BasesHelp(const StoreLocations& stores);
std::string InterestHelp();
std::string RatesHelp();

}  // namespace zorvalin::cli
