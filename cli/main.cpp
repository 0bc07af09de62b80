#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "cli/StorePath.h"

int main(int argc, char** argv) {
  // The streams are used only through C++; unsynchronized they are much faster.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status =
      zorvalin::cli::RunCli(args, std::cin, std::cout, std::cerr, zorvalin::cli::CliStorePath());
  std::cout.flush();
  return std::cout ? status : 1;
}
