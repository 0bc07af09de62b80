#include "text/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "text/Cp936.h"

namespace zorvalin {

namespace {

namespace fs = std::filesystem;

// Far beyond any real file (a year of holidays is about 40 rows, a year of
// rates 12), small enough that a wrong path costs nothing at start.
constexpr off_t kLargestFile = 1 << 20;

struct ProblemWords {
  const char* lineBefore = "第";
  const char* lineAfter = "行有误（";
  const char* unreadable = " 无法读取（";
  const char* ignored = "），整个文件未采用。";
  const char* noPermission = "没有读取权限";
  const char* notRegular = "不是普通文件";
  const char* tooLarge = "超过1 MB";
  const char* readError = "读取出错";
  const char* danglingLink = "是符号链接，其目标不存在";
};

constexpr ProblemWords kWords;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

struct FileRead {
  bool exists = true;
  std::string text;
  std::optional<std::string> failure;  // why it could not be read
};

std::string ReasonOfErrno(int error) {
  return error == EACCES || error == EPERM ? kWords.noPermission : kWords.readError;
}

// Reads the whole file, never blocking on a pipe or device put at the path.
FileRead ReadWhole(const fs::path& path) {
  FileRead read;
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    const int error = errno;
    struct stat link {};
    if (error != ENOENT && error != ENOTDIR) {
      read.failure = ReasonOfErrno(error);
    } else if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      // A link in the file's place whose target is gone: someone meant a
      // file to be there, so it is told, not taken for an absent one.
      read.failure = kWords.danglingLink;
    } else {
      read.exists = false;
    }
    return read;
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    read.failure = ReasonOfErrno(errno);
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read.failure = kWords.notRegular;
    return read;
  }
  if (status.st_size > kLargestFile) {
    read.failure = kWords.tooLarge;
    return read;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) {
      return read;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      read.failure = ReasonOfErrno(errno);
      return read;
    }
    read.text.append(buffer, static_cast<std::size_t>(count));
    if (read.text.size() > static_cast<std::size_t>(kLargestFile)) {
      read.failure = kWords.tooLarge;
      return read;
    }
  }
}

std::optional<std::string> NonEmptyAbsolute(std::optional<std::string> value) {
  if (!value || value->empty() || value->front() != '/') {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<fs::path> DataFilePaths(std::string_view name, const EnvironmentLookup& environment) {
  std::vector<fs::path> paths{fs::path(kSystemDataFolder) / name};
  if (const auto dataHome = NonEmptyAbsolute(environment("XDG_DATA_HOME"))) {
    paths.push_back(fs::path(*dataHome) / "zorvalin" / name);
  } else if (const auto home = NonEmptyAbsolute(environment("HOME"))) {
    paths.push_back(fs::path(*home) / ".local" / "share" / "zorvalin" / name);
  }
  return paths;
}

std::optional<std::string> ReadDataFile(const fs::path& file, const DataFileWords& words,
                                        std::vector<DataFileProblem>& problems) {
  FileRead read = ReadWhole(file);
  if (!read.exists) {
    return std::nullopt;
  }
  if (read.failure) {
    problems.push_back(DataFileProblem{file, 0,
                                       std::string(words.file) + ' ' + Utf8Lossy(file.native()) +
                                           kWords.unreadable + *read.failure + kWords.ignored});
    return std::nullopt;
  }
  return std::move(read.text);
}

DataFileProblem BadLineProblem(const DataFileWords& words, const fs::path& file, int line,
                               const Text& reason) {
  const std::string name = file.empty() ? std::string(words.builtIn)
                                        : std::string(words.file) + ' ' + Utf8Lossy(file.native()) + ' ';
  return DataFileProblem{file, line,
                         name + kWords.lineBefore + std::to_string(line) + kWords.lineAfter +
                             Utf8FromCp936(reason) + kWords.ignored};
}

}  // namespace zorvalin
