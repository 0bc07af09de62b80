#include "settings/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

namespace zorvalin::store {
namespace {

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Creates each missing folder of the chain; an existing one is left as it is.
// 0, or the errno value of the step that failed.
int MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    const std::string name = prefix.string();
    if (IsFolder(name)) continue;
    if (::mkdir(name.c_str(), kFolderMode) == 0) {
      // mkdir applied the umask; the folder must be readable by every user.
      if (::chmod(name.c_str(), kFolderMode) != 0) return errno;
      continue;
    }
    const int error = errno;
    // A regular file where a folder must be, no rights, ...
    if (error != EEXIST || !IsFolder(name)) return error;
  }
  return 0;
}

constexpr off_t kSmallestDatabase = 512;

// Makes the file when nothing is at the path, not even a dangling link.
// 0, or the errno value of the step that failed.
int MakeFileIfMissing(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return 0;
  if (errno != ENOENT) return errno;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    if (const int error = MakeFolders(folder); error != 0) return error;
  }
  // O_EXCL: when another copy makes the file at the same moment, its file is kept.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) return errno == EEXIST ? 0 : errno;
  const int error = ::fchmod(fd, kFileMode) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

enum class FileKind { Missing, Usable, Refused };

struct FileLook {
  FileKind kind;
  int error = 0;  // why it was refused, when the system said
};

FileLook LookAt(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    return errno == ENOENT ? FileLook{FileKind::Missing} : FileLook{FileKind::Refused, errno};
  }
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return {FileKind::Refused, errno};
  if (!S_ISREG(file.st_mode)) return {FileKind::Refused};
  if (file.st_size == 0) return {S_ISLNK(link.st_mode) ? FileKind::Refused : FileKind::Usable};
  return {file.st_size < kSmallestDatabase ? FileKind::Refused : FileKind::Usable};
}

// Whether the system refuses this user the access (R_OK, W_OK) to the file,
// with the rights of the running process.
bool AccessRefused(const std::string& path, int access) {
  return ::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0 && IsRightsRefusal(errno);
}

}  // namespace

bool IsRightsRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

OpenedFile OpenStoreFile(const std::string& path, bool mayCreate, bool readOnlyWillDo,
                         std::chrono::milliseconds busyTimeout) {
  OpenedFile opened;
  if (mayCreate) {
    if (const int error = MakeFileIfMissing(path); error != 0) {
      opened.rightsRefused = IsRightsRefusal(error);
      return opened;
    }
  }
  const FileLook look = LookAt(path);
  switch (look.kind) {
    case FileKind::Missing:
      opened.missing = true;
      return opened;
    case FileKind::Refused:
      opened.rightsRefused = IsRightsRefusal(look.error);
      return opened;
    case FileKind::Usable:
      break;
  }
  // Never SQLITE_OPEN_CREATE: SQLite would make the file with the umask's mode,
  // and a primitive without create rights must not make it at all. An empty
  // file is a valid empty database to SQLite. SQLite opens a file that this
  // user may not write for reading only.
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) {
    opened.rightsRefused = AccessRefused(path, R_OK);
    return opened;
  }
  if (sqlite3_db_readonly(db.get(), "main") != 0) {
    if (!readOnlyWillDo) {
      opened.rightsRefused = AccessRefused(path, W_OK);
      return opened;
    }
    opened.readOnly = true;
  }
  const auto timeout = busyTimeout.count();
  sqlite3_busy_timeout(db.get(), timeout > INT_MAX ? INT_MAX : static_cast<int>(timeout));
  opened.db = std::move(db);
  return opened;
}

}  // namespace zorvalin::store
