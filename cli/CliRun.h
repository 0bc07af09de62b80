#pragma once
// zorvalin-cli as a function: a command line, the three standard streams and
// the settings store's path in, the exit status out. main() passes the
// process's own; tests pass their own.

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace zorvalin::cli {

// args are the arguments after the program's name. Output is UTF-8.
// Returns 0 when everything was computed, 1 when some input was refused or
// the store failed, 2 for a command line the program cannot take.
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
           const std::string& storePath);

}  // namespace zorvalin::cli
