#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "cli/Console.h"
#include "dates/HolidaySources.h"
#include "interest/RateSources.h"
#include "settings/StoreLocations.h"

int main(int argc, char** argv) {
  // The streams are used only through C++; unsynchronized they are much faster.
  // (This sets the streams' buffers anew, so it comes before the console's.)
  std::ios::sync_with_stdio(false);
  zorvalin::cli::UseUtf8Console();
  // The commands flush each result themselves, once it is complete.
  std::cin.tie(nullptr);
  const std::vector<std::string> args = zorvalin::cli::CommandLineArguments(argc, argv);
  // The window's holidays and rates: the built-in ones, then the system's
  // and the user's files. A write that failed is in the status RunCli gives.
  return zorvalin::cli::RunCli(args, std::cin, std::cout, std::cerr, zorvalin::InstalledStoreLocations(),
                               zorvalin::HolidayFilePaths(), zorvalin::RateFilePaths());
}
