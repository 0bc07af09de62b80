#include "settings/StoreLocations.h"

#include <cstdlib>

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
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder != "/") folder += '/';
  return folder + ZORVALIN_USER_STORE_SUBPATH;
}

StoreLocations InstalledStoreLocations() {
  return StoreLocations(DefaultStorePath(),
                        UserStorePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
}

}  // namespace zorvalin
