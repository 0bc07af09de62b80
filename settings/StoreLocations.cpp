#include "settings/StoreLocations.h"

#include <cstdlib>
#include <utility>

namespace zorvalin {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string DefaultStorePath() { return ZORVALIN_STORE_PATH; }

std::string UserStorePath(const char* xdgStateHome, const char* home) {
  std::string folder;
  // A relative $XDG_STATE_HOME is invalid and ignored, as the XDG base
  // directory rules say.
  if (IsAbsolute(xdgStateHome)) {
    folder = xdgStateHome;
  } else if (IsAbsolute(home)) {
    folder = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  std::string path = folder + "/" + ZORVALIN_USER_STORE_SUBPATH;
  // Joined paths may hold "//" (a home of "/", a trailing slash): one is enough.
  for (std::size_t at; (at = path.find("//")) != std::string::npos;) path.erase(at, 1);
  return path;
}

StoreLocations InstalledStoreLocations() {
  std::string userStore = UserStorePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  // A build whose machine-wide store lies in the user's state folder has one store.
  if (userStore == DefaultStorePath()) userStore.clear();
  return StoreLocations(DefaultStorePath(), std::move(userStore));
}

}  // namespace zorvalin
