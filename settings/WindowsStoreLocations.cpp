// Where the base amounts live on Windows: the machine's key, where the older
// program kept them, and the user's virtual store, where Windows kept that
// program's figures for a user who could not write the machine's key
// (WindowsRegistryAccessor.cpp says how a store path names a key).

#include "settings/StoreLocations.h"

namespace zorvalin {

std::string DefaultStorePath() { return "HKEY_LOCAL_MACHINE\\Software"; }

// The virtual store mirrors the machine's keys as they lie on disk: the
// 32-bit view's \Software is SOFTWARE\WOW6432Node.
std::string UserStorePath(const char*, const char*) {
  return "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node";
}

StoreLocations InstalledStoreLocations() {
  return StoreLocations(DefaultStorePath(), UserStorePath(nullptr, nullptr));
}

}  // namespace zorvalin
