#pragma once
// The data files that add to or correct a table built into the program (the
// holiday arrangements, the rates): where they are looked for, how one is
// read, and how a file that is not used is told. A file is only ever read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/PlatformFiles.h"
#include "text/Text.h"

namespace zorvalin {

// The files of that name, in the order they are read: the system's, then the
// user's (SystemDataFolder and UserDataFolder in PlatformFiles.h say where).
std::vector<std::filesystem::path> DataFilePaths(std::string_view name,
                                                 const EnvironmentLookup& environment = ProcessEnvironment);

// A file that was not used, and why: for the user, in Chinese, naming the
// file whole and, for a bad line, that line. UTF-8, unlike the program's
// other texts: a path may hold what code page 936 cannot.
struct DataFileProblem {
  std::filesystem::path file;
  int line;  // 0 when the file could not be read at all
  std::string message;  // "节假日安排文件 /etc/zorvalin/holidays-cn.csv 第12行有误（…），整个文件未采用。"
};

// How the messages name a kind of data file, in UTF-8.
struct DataFileWords {
  const char* file;     // "节假日安排文件"
  const char* builtIn;  // "内置节假日安排"
};

// The text of a file, or nothing: nothing either when the file does not
// exist (it is simply absent) or when it cannot be read, is no regular file,
// is a symbolic link whose target does not exist or is larger than 1 MiB,
// which is then added to problems.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, const DataFileWords& words,
                                        std::vector<DataFileProblem>& problems);

// A file (or, with an empty path, the built-in table) with a bad line, not used.
DataFileProblem BadLineProblem(const DataFileWords& words, const std::filesystem::path& file, int line,
                               const Text& reason);

}  // namespace zorvalin
