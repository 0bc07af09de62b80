// What a store file shows about itself: the SQLite store's side of
// StoreTrouble.h.

#include "settings/StoreTrouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "settings/RegistryDatabase.h"

namespace zorvalin {
namespace {

constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL: the header's first 16 bytes
constexpr std::size_t kHeaderSize = 100;

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

}  // namespace

StoreTrouble DiagnoseStore(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return StoreTrouble::None;
  if (!S_ISREG(status.st_mode)) return StoreTrouble::NotStore;
  if (status.st_size == 0) return StoreTrouble::None;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return StoreTrouble::None;
  std::array<unsigned char, kHeaderSize> header{};
  const ssize_t got = ::pread(fd, header.data(), header.size(), 0);
  ::close(fd);
  if (got <= 0) return StoreTrouble::None;
  const auto length = static_cast<std::size_t>(got);
  // Not SQLite's header at all (as far as the file goes): a text file, anything.
  if (std::memcmp(header.data(), kSqliteMagic, std::min(length, sizeof kSqliteMagic)) != 0) {
    return StoreTrouble::NotStore;
  }
  // The mark lies at bytes 68 to 71; another program's database has another.
  constexpr std::size_t kMarkAt = 68;
  if (length >= kMarkAt + 4 &&
      BigEndian(header.data() + kMarkAt, 4) != static_cast<std::uint32_t>(store::kApplicationId)) {
    return StoreTrouble::NotStore;
  }
  if (length < kHeaderSize) return StoreTrouble::Damaged;
  // The pages the header counts must all be there.
  std::uint32_t pageSize = BigEndian(header.data() + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  // The count is valid only while the change counter matches the one it was
  // written with.
  const bool counted = BigEndian(header.data() + 24, 4) == BigEndian(header.data() + 92, 4);
  const std::uint64_t pages = counted ? BigEndian(header.data() + 28, 4) : 0;
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (pageSize < 512 || size % pageSize != 0 || size < pageSize * pages) {
    return StoreTrouble::Damaged;
  }
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return StoreTrouble::ReadOnly;
  return StoreTrouble::None;
}

bool StoreIsThere(const std::string& path) { return Exists(path); }

std::string SetAsideName(const std::string& path, std::time_t day) {
  std::tm local{};
  ::localtime_r(&day, &local);
  std::array<char, 16> date{};
  std::strftime(date.data(), date.size(), "%Y%m%d", &local);
  const std::string base = path + ".damaged-" + date.data();
  std::string name = base;
  for (int n = 2; Exists(name) || Exists(name + "-wal") || Exists(name + "-journal"); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

std::string SetStoreAside(const std::string& path) {
  const std::string aside = SetAsideName(path, std::time(nullptr));
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    throw std::runtime_error("无法将 " + path + " 改名为 " + aside + "：" + std::strerror(errno));
  }
  // A journal left beside the old file must not be taken for the new store's.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    const std::string from = path + companion;
    if (Exists(from)) (void)::rename(from.c_str(), (aside + companion).c_str());
  }
  return aside;
}

}  // namespace zorvalin
