// Debian: the XDG folders, /etc, and POSIX file reading. Paths are bytes,
// which the system takes as UTF-8.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "text/PlatformFiles.h"

namespace zorvalin {
namespace {

namespace fs = std::filesystem;

// Owns one open descriptor for a scope, so ReadWholeFile can return from any point and still close
// it. Copying is deleted because two owners would close the same number twice, the second time
// perhaps hitting a file opened since.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileFailure FailureOfErrno(int error) {
  return error == EACCES || error == EPERM ? FileFailure::NoPermission : FileFailure::ReadError;
}

// The emptiness test must stand before front(), which needs at least one character. A relative
// value such as data/x counts as not set, so UserDataFolder moves on to its next choice.
std::optional<std::string> NonEmptyAbsolute(std::optional<std::string> value) {
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

fs::path PathFromUtf8(std::string_view utf8) { return fs::path(utf8); }

std::string Utf8FromPath(const fs::path& path) { return path.native(); }

fs::path SystemDataFolder(const EnvironmentLookup&) { return "/etc/zorvalin"; }

// XDG_DATA_HOME=/d gives /d/zorvalin; without it, HOME=/home/u gives
// /home/u/.local/share/zorvalin.
std::optional<fs::path> UserDataFolder(const EnvironmentLookup& environment) {
  if (const auto dataHome = NonEmptyAbsolute(environment("XDG_DATA_HOME"))) {
    return fs::path(*dataHome) / "zorvalin";
  }
  if (const auto home = NonEmptyAbsolute(environment("HOME"))) {
    return fs::path(*home) / ".local" / "share" / "zorvalin";
  }
  return std::nullopt;
}

std::string SystemDataFolderNamed() { return "/etc/zorvalin/"; }

std::string UserDataFolderNamed() { return "$XDG_DATA_HOME/zorvalin/"; }

WholeFile ReadWholeFile(const fs::path& path, std::uintmax_t largestSize) {
  WholeFile read;
  // O_NONBLOCK keeps the open from hanging on a FIFO nobody writes to, and O_NOCTTY keeps a
  // terminal from becoming the controlling one; the S_ISREG test then turns both away.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    // Saved first, since lstat below may overwrite errno.
    const int error = errno;
    struct stat link {};
    if (error != ENOENT && error != ENOTDIR) {
      read.failure = FailureOfErrno(error);
    } else if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      // A link in the file's place whose target is gone: someone meant a
      // file to be there, so it is told, not taken for an absent one.
      read.failure = FileFailure::DanglingLink;
    } else {
      read.exists = false;
    }
    return read;
  }
  struct stat status {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the path
  // is replaced meanwhile.
  if (::fstat(fd.get(), &status) != 0) {
    read.failure = FailureOfErrno(errno);
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read.failure = FileFailure::NotRegular;
    return read;
  }
  // An early refusal that spares the reading; the file may still grow, so the loop counts again.
  if (static_cast<std::uintmax_t>(status.st_size) > largestSize) {
    read.failure = FileFailure::TooLarge;
    return read;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return read;
    if (count < 0) {
      if (errno == EINTR) continue;
      read.failure = FailureOfErrno(errno);
      return read;
    }
    read.text.append(buffer, static_cast<std::size_t>(count));
    // The limit itself is allowed: with largestSize 100, 100 bytes pass and 101 fail. What was
    // read stays in text beside the failure.
    if (read.text.size() > largestSize) {
      read.failure = FileFailure::TooLarge;
      return read;
    }
  }
}

}  // namespace zorvalin
