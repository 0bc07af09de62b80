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
bool MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    const std::string name = prefix.string();
    if (IsFolder(name)) continue;
    if (::mkdir(name.c_str(), kFolderMode) == 0) {
      // mkdir applied the umask; the folder must be readable by every user.
      if (::chmod(name.c_str(), kFolderMode) != 0) return false;
    } else if (errno != EEXIST || !IsFolder(name)) {
      return false;  // a regular file where a folder must be, no rights, ...
    }
  }
  return true;
}

constexpr off_t kSmallestDatabase = 512;

// Makes the file when nothing is at the path, not even a dangling link.
bool MakeFileIfMissing(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return true;
  if (errno != ENOENT) return false;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !MakeFolders(folder)) return false;
  // O_EXCL: when another copy makes the file at the same moment, its file is kept.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) return errno == EEXIST;
  const bool modeSet = ::fchmod(fd, kFileMode) == 0;
  ::close(fd);
  return modeSet;
}

enum class FileKind { Missing, Usable, Refused };

FileKind KindOf(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) return errno == ENOENT ? FileKind::Missing : FileKind::Refused;
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return FileKind::Refused;
  if (file.st_size == 0) return S_ISLNK(link.st_mode) ? FileKind::Refused : FileKind::Usable;
  return file.st_size < kSmallestDatabase ? FileKind::Refused : FileKind::Usable;
}

}  // namespace

OpenedFile OpenStoreFile(const std::string& path, bool mayCreate,
                         std::chrono::milliseconds busyTimeout) {
  OpenedFile opened;
  if (mayCreate && !MakeFileIfMissing(path)) return opened;
  switch (KindOf(path)) {
    case FileKind::Missing:
      opened.missing = true;
      return opened;
    case FileKind::Refused:
      return opened;
    case FileKind::Usable:
      break;
  }
  // Never SQLITE_OPEN_CREATE: SQLite would make the file with the umask's mode,
  // and a primitive without create rights must not make it at all. An empty
  // file is a valid empty database to SQLite.
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) return opened;
  if (sqlite3_db_readonly(db.get(), "main") != 0) return opened;
  const auto timeout = busyTimeout.count();
  sqlite3_busy_timeout(db.get(), timeout > INT_MAX ? INT_MAX : static_cast<int>(timeout));
  opened.db = std::move(db);
  return opened;
}

}  // namespace zorvalin::store
