#pragma once
// zorvalin-cli as a function: a command line, the three standard streams,
// the settings stores and the holiday files in, the exit status out. main()
// passes the process's own; tests pass their own.

#include <filesystem>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "interest/RateSources.h"
#include "settings/StoreLocations.h"

namespace zorvalin::cli {

// args are the arguments after the program's name. Output is UTF-8.
// Returns 0 when everything was computed, 1 when some input was refused or
// the store failed, 2 for a command line the program cannot take, 3 when
// standard output or standard error could not be written (the run stops at
// the first result that could not be written).
// holidayFiles are read after the built-in holiday arrangements, as the
// window reads them (main passes HolidayFilePaths()); none by default. So
// are rateFiles after the built-in rate tables (main: RateFilePaths()).
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
           const StoreLocations& stores, const std::vector<std::filesystem::path>& holidayFiles = {},
           const RateFiles& rateFiles = {});

}  // namespace zorvalin::cli
