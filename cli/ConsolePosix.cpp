/*
 * Passes the arguments on as given and leaves the streams untouched.
 */
#include "cli/Console.h"

namespace zorvalin::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseUtf8Console() {}

}  // namespace zorvalin::cli
