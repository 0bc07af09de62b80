#include "tests/settings/KeptConnections.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "settings/BaseAmountStore.h"

namespace zorvalin::test {
namespace {

// The user's folder of the stores that push the others out: one per user,
// kept between runs, so that no process (a test's forked child that dropped
// root's rights and ends without cleaning up among them) leaves one behind.
std::string PushingFolder() {
  const std::string folder = "/tmp/zorvalin-kept-connections-" + std::to_string(::geteuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error("cannot make " + folder);
  }
  struct stat seen {};
  if (::lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != ::geteuid()) {
    throw std::runtime_error(folder + " is not a folder of this user's");
  }
  return folder;
}

}  // namespace

void CloseKeptConnection() {
  const std::string folder = PushingFolder();
  for (const char* name : {"/a/registry.sqlite3", "/b/registry.sqlite3"}) {
    const BaseAmountStore store(folder + name);
    store.EnsureBases();  // makes the store the first time, reads it after
    (void)store.ReadBases();
  }
}

}  // namespace zorvalin::test
