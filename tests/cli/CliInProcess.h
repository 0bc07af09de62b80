#pragma once
// zorvalin-cli run in the test's own process, its output and status caught:
// for the command line's tests and for the test that holds it to the window.

#include <filesystem>
#include <string>
#include <vector>

#include "interest/RateSources.h"
#include "settings/StoreLocations.h"

namespace zorvalin::test {

struct CliResult {
  std::string out;
  std::string err;
  int status = -1;
};

// The command line (without the program's name), standard input, the
// store's path (or an installation's two stores), and the holiday files read
// after the built-in arrangements and the rate files after the built-in
// rates (none: the machine's own are never read).
CliResult RunCliInProcess(const std::vector<std::string>& args, const std::string& in,
                          const StoreLocations& stores,
                          const std::vector<std::filesystem::path>& holidayFiles = {},
                          const RateFiles& rateFiles = {});

}  // namespace zorvalin::test
