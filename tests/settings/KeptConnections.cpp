#include "tests/settings/KeptConnections.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "settings/BaseAmountStore.h"

namespace zorvalin::test {
namespace {

// The folder of the stores that push the others out, made by the first
// caller and removed at its exit. Every user may make a folder of their own
// in it (sticky, like /tmp): a test's child process may have dropped root's
// rights, and it cannot use root's stores.
class PushingFolder {
 public:
  PushingFolder() {
    char pattern[] = "/tmp/zorvalin-kept-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chmod(pattern, 01777) != 0) {
      throw std::runtime_error("cannot make the folder of the pushing stores");
    }
    path_ = pattern;
  }
  PushingFolder(const PushingFolder&) = delete;
  PushingFolder& operator=(const PushingFolder&) = delete;
  ~PushingFolder() {
    // A forked child that exits leaves the folder to the process that made it.
    if (::getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  pid_t owner_ = ::getpid();
  std::string path_;
};

}  // namespace

void CloseKeptConnection() {
  static const PushingFolder folder;
  const std::string own = folder.Path() + "/user" + std::to_string(::geteuid());
  for (const char* name : {"/a/registry.sqlite3", "/b/registry.sqlite3"}) {
    const BaseAmountStore store(own + name);
    store.EnsureBases();  // makes the store the first time, reads it after
    (void)store.ReadBases();
  }
}

}  // namespace zorvalin::test
