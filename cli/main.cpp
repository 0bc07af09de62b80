#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "dates/HolidaySources.h"
#include "interest/RateSources.h"
#include "settings/StoreLocations.h"

int main(int argc, char** argv) {
  // The streams are used only through C++; unsynchronized they are much faster.
  std::ios::sync_with_stdio(false);
  // Nor is the output flushed before every read of a batch's input line: a
  // write for each line would take as long as computing it.
  std::cin.tie(nullptr);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The window's holidays and rates: the built-in ones, then the system's
  // and the user's files.
  const int status =
      zorvalin::cli::RunCli(args, std::cin, std::cout, std::cerr, zorvalin::InstalledStoreLocations(),
                            zorvalin::HolidayFilePaths(), zorvalin::RateFilePaths());
  std::cout.flush();
  return std::cout ? status : 1;
}
