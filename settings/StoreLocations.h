#pragma once
// Where the base amounts live. An installation has two stores: the
// machine-wide one, which an administrator writes and every user reads, and a
// user's own, in their state folder, which a user gets when the machine-wide
// store refuses them a write for want of rights (BaseAmountStore.h says how
// the two are used). Each location is one build setting, read here only.

#include <string>
#include <utility>

namespace zorvalin {

struct StoreLocations {
  // One store and nothing else (a test's store, a program given one path):
  // every operation uses it alone, as it is. Implicit, so that a path
  // stands for its store wherever locations are asked for.
  StoreLocations(std::string onlyStore) : machineStore(std::move(onlyStore)) {}
  StoreLocations(std::string machine, std::string user)
      : machineStore(std::move(machine)), userStore(std::move(user)) {}

  std::string machineStore;
  std::string userStore;  // empty: this user has no store of their own
};

// The machine-wide store this build was configured with (ZORVALIN_STORE_PATH);
// on Windows, the machine's key in the registry.
std::string DefaultStorePath();

// A user's own store: ZORVALIN_USER_STORE_SUBPATH below their state folder,
// which is $XDG_STATE_HOME when that is an absolute path, else
// $HOME/.local/state. Empty when neither gives a folder. On Windows, the
// user's virtual store in the registry (WindowsStoreLocations.cpp).
std::string UserStorePath(const char* xdgStateHome, const char* home);

// Both stores for the user running this process (from its environment).
StoreLocations InstalledStoreLocations();

}  // namespace zorvalin
