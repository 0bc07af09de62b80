#pragma once
// What reading the data files needs of the operating system, which differs
// between Debian and Windows: where the machine's and the user's files are,
// the environment, paths as UTF-8 texts, and reading one file whole. Each
// platform has its own file (PlatformFilesPosix.cpp, PlatformFilesWindows.cpp),
// chosen by the build.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvalin {

// The value of an environment variable (UTF-8), or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// This process's environment, in UTF-8 whatever the system's code page.
std::optional<std::string> ProcessEnvironment(const char* name);

// A path from UTF-8 text and back, whatever the system's code page: paths,
// file names and user names may hold Chinese characters.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The machine's data folder: /etc/zorvalin; on Windows %ProgramData%\Zorvalin.
std::filesystem::path SystemDataFolder(const EnvironmentLookup& environment);

// The user's data folder, or nothing without one: $XDG_DATA_HOME/zorvalin or,
// when XDG_DATA_HOME is unset, empty or relative, $HOME/.local/share/zorvalin
// (nothing without an absolute HOME either); on Windows %APPDATA%\Zorvalin.
std::optional<std::filesystem::path> UserDataFolder(const EnvironmentLookup& environment);

// The two folders as the help names them, with a separator at the end:
// "/etc/zorvalin/" and "$XDG_DATA_HOME/zorvalin/"; on Windows
// "%ProgramData%\Zorvalin\" and "%APPDATA%\Zorvalin\".
std::string SystemDataFolderNamed();
std::string UserDataFolderNamed();

enum class FileFailure {
  NoPermission,
  NotRegular,  // a folder, a device, a pipe
  TooLarge,
  ReadError,
  DanglingLink,  // a symbolic link whose target does not exist
};

struct WholeFile {
  bool exists = true;
  std::string text;
  std::optional<FileFailure> failure;  // why it could not be read
};

// Reads the whole file, never blocking on a pipe or device put at the path;
// a file longer than largestSize bytes is TooLarge.
WholeFile ReadWholeFile(const std::filesystem::path& path, std::uintmax_t largestSize);

}  // namespace zorvalin
