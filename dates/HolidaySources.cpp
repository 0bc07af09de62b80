#include "dates/HolidaySources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "dates/BuiltInHolidays.h"
#include "dates/HolidayCsv.h"
#include "text/Cp936.h"

namespace zorvalin {

namespace {

namespace fs = std::filesystem;

// Far beyond any real file (a year is about 40 rows), small enough that a
// wrong path costs nothing at start.
constexpr off_t kLargestFile = 1 << 20;

// The messages are UTF-8, not code page 936: they name files, whose paths
// code page 936 cannot always hold (é, an emoji), and a path must be shown whole.
struct SourceWords {
  const char* file = "节假日安排文件 ";
  const char* builtIn = "内置节假日安排";
  const char* lineBefore = "第";
  const char* lineAfter = "行有误（";
  const char* unreadable = " 无法读取（";
  const char* ignored = "），整个文件未采用。";
  const char* noPermission = "没有读取权限";
  const char* notRegular = "不是普通文件";
  const char* tooLarge = "超过1 MB";
  const char* readError = "读取出错";
};

constexpr SourceWords kWords;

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
  const SourceWords& words = kWords;
  return error == EACCES || error == EPERM ? words.noPermission : words.readError;
}

// Reads the whole file, never blocking on a pipe or device put at the path.
FileRead ReadFile(const fs::path& path) {
  FileRead read;
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      read.exists = false;
    } else {
      read.failure = ReasonOfErrno(errno);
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

HolidayFileProblem BadRow(const fs::path& file, const std::string& name, const HolidayCsvError& error) {
  const SourceWords& words = kWords;
  return HolidayFileProblem{file, error.line,
                            name + words.lineBefore + std::to_string(error.line) + words.lineAfter +
                                Utf8FromCp936(error.reason) + words.ignored};
}

// Applies one file to the calendar, or reports why it is not used.
void ApplyFile(const fs::path& file, LoadedHolidays& loaded) {
  const SourceWords& words = kWords;
  const FileRead read = ReadFile(file);
  if (!read.exists) {
    return;
  }
  if (read.failure) {
    loaded.problems.push_back(HolidayFileProblem{
        file, 0, words.file + Utf8Lossy(file.native()) + words.unreadable + *read.failure + words.ignored});
    return;
  }
  HolidayCsvResult parsed = ParseHolidayCsv(read.text);
  if (parsed.error) {
    loaded.problems.push_back(BadRow(file, words.file + Utf8Lossy(file.native()) + ' ', *parsed.error));
    return;
  }
  loaded.calendar.ReplaceYears(std::move(parsed.days));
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

std::vector<fs::path> HolidayFilePaths(const EnvironmentLookup& environment) {
  std::vector<fs::path> paths{fs::path(kSystemHolidayFile)};
  if (const auto dataHome = NonEmptyAbsolute(environment("XDG_DATA_HOME"))) {
    paths.push_back(fs::path(*dataHome) / "zorvalin" / "holidays-cn.csv");
  } else if (const auto home = NonEmptyAbsolute(environment("HOME"))) {
    paths.push_back(fs::path(*home) / ".local" / "share" / "zorvalin" / "holidays-cn.csv");
  }
  return paths;
}

LoadedHolidays LoadHolidays(const std::vector<fs::path>& files) {
  LoadedHolidays loaded;
  HolidayCsvResult builtIn = ParseHolidayCsv(BuiltInHolidayCsv());
  if (builtIn.error) {
    // The tests keep this from ever happening; should it, the files still apply.
    loaded.problems.push_back(BadRow(fs::path(), kWords.builtIn, *builtIn.error));
  } else {
    loaded.calendar.ReplaceYears(std::move(builtIn.days));
  }
  for (const fs::path& file : files) {
    ApplyFile(file, loaded);
  }
  return loaded;
}

LoadedHolidays LoadHolidays() { return LoadHolidays(HolidayFilePaths()); }

}  // namespace zorvalin
