#pragma once
// The terminal's side of zorvalin-cli, which differs by platform: on Debian the
// arguments and the streams are UTF-8 bytes already (ConsolePosix.cpp); on
// Windows the arguments come from the wide command line, and a console is
// read and written in UTF-16, so that Chinese reads right in cmd.exe and
// PowerShell whatever the console's code page, while a pipe or a file gets
// the same UTF-8 bytes as on Debian (ConsoleWindows.cpp).

#include <string>
#include <vector>

namespace zorvalin::cli {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Sets std::cin, std::cout and std::cerr up for UTF-8 texts. Call once, first.
void UseUtf8Console();

}  // namespace zorvalin::cli
