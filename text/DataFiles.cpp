/*
 * Builds the candidate paths of a data file, reads one whole, and words the Chinese message for
 * one that is not used. ReadDataFile appends its problem to the caller's list, while
 * BadLineProblem only returns one for the caller to keep. Nothing is remembered between calls.
 */
#include "text/DataFiles.h"

#include "text/Cp936.h"
#include "text/PlatformFiles.h"

namespace zorvalin {

namespace {

namespace fs = std::filesystem;

// Far beyond any real file (a year of holidays is about 40 rows, a year of
// rates 12), small enough that a wrong path costs nothing at start.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// lineAfter and unreadable open the bracket that ignored closes, so the reason must stand between
// them.
struct ProblemWords {
  const char* lineBefore = "第";
  const char* lineAfter = "行有误（";
  const char* unreadable = " 无法读取（";
  const char* ignored = "），整个文件未采用。";
  const char* noPermission = "没有读取权限";
  const char* notRegular = "不是普通文件";
  // Repeats kLargestFile in words; the two must change together.
  const char* tooLarge = "超过1 MB";
  const char* readError = "读取出错";
  const char* danglingLink = "是符号链接，其目标不存在";
};

constexpr ProblemWords kWords;

// ReadError leaves the switch for the last return, which also serves a value outside the
// enumerators.
std::string FailureText(FileFailure failure) {
  switch (failure) {
    case FileFailure::NoPermission:
      return kWords.noPermission;
    case FileFailure::NotRegular:
      return kWords.notRegular;
    case FileFailure::TooLarge:
      return kWords.tooLarge;
    case FileFailure::DanglingLink:
      return kWords.danglingLink;
    case FileFailure::ReadError:
      break;
  }
  return kWords.readError;
}

}  // namespace

std::vector<fs::path> DataFilePaths(std::string_view name, const EnvironmentLookup& environment) {
  std::vector<fs::path> paths{SystemDataFolder(environment) / name};
  // Without a user folder the list holds the system's path alone.
  if (const auto userFolder = UserDataFolder(environment)) paths.push_back(*userFolder / name);
  return paths;
}

std::optional<std::string> ReadDataFile(const fs::path& file, const DataFileWords& words,
                                        std::vector<DataFileProblem>& problems) {
  WholeFile read = ReadWholeFile(file, kLargestFile);
  if (!read.exists) {
    return std::nullopt;
  }
  if (read.failure) {
    problems.push_back(DataFileProblem{file, 0,
                                       std::string(words.file) + ' ' + Utf8Lossy(Utf8FromPath(file)) +
                                           kWords.unreadable + FailureText(*read.failure) + kWords.ignored});
    return std::nullopt;
  }
  // A plain return would copy the text, since it is a member of read.
  return std::move(read.text);
}

DataFileProblem BadLineProblem(const DataFileWords& words, const fs::path& file, int line,
                               const Text& reason) {
  // Only a path is followed by a space; the built-in name runs straight on, as in
  // "内置节假日安排第12行有误（".
  const std::string name = file.empty() ? std::string(words.builtIn)
                                        : std::string(words.file) + ' ' + Utf8Lossy(Utf8FromPath(file)) + ' ';
  // The reason comes in code page 936 and is converted, so that the whole message is UTF-8.
  return DataFileProblem{file, line,
                         name + kWords.lineBefore + std::to_string(line) + kWords.lineAfter +
                             Utf8FromCp936(reason) + kWords.ignored};
}

}  // namespace zorvalin
