/*
 * Runs one command line inside the calling process, with a string for its standard input, and
 * returns its status with what it wrote to standard output and to standard error, kept apart.
 */
#include "tests/cli/CliInProcess.h"

#include <sstream>

#include "cli/CliRun.h"

namespace zorvalin::test {

CliResult RunCliInProcess(const std::vector<std::string>& args, const std::string& in,
                          const StoreLocations& stores,
                          const std::vector<std::filesystem::path>& holidayFiles,
                          const RateFiles& rateFiles) {
  std::istringstream input(in);
  std::ostringstream out;
  std::ostringstream err;
  CliResult result;
  result.status = cli::RunCli(args, input, out, err, stores, holidayFiles, rateFiles);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace zorvalin::test
