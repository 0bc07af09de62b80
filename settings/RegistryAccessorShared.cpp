// What every backing of the registry primitives shares: the error texts, the
// constructors that give the default options, the one root, and the
// transaction's scope.

#include "settings/RegistryAccessor.h"

#include <utility>

namespace zorvalin {

RegistryError CreateKeyError(const std::string& path) {
  return RegistryError("Failed to create key " + path);
}

RegistryError GetDataError(const std::string& name) {
  return RegistryError("Failed to get data for '" + name + "'");
}

RegistryError SetDataError(const std::string& name) {
  return RegistryError("Failed to set data for '" + name + "'");
}

RegistryAccessor::RegistryAccessor(std::string storePath)
    : RegistryAccessor(std::move(storePath), StoreOptions{}) {}

RegistryAccessor::RegistryAccessor(std::string storePath, std::chrono::milliseconds busyTimeout)
    : RegistryAccessor(std::move(storePath), StoreOptions{.busyTimeout = busyTimeout}) {}

void RegistryAccessor::RootKey(RegistryRoot) {
  // There is one root; choosing it again, as with any root change, closes the open key.
  CloseKey();
}

RegistryTransaction::RegistryTransaction(RegistryAccessor& registry, Kind kind) : registry_(registry) {
  registry_.BeginTransaction(kind == Kind::Write);
}

RegistryTransaction::~RegistryTransaction() {
  if (!ended_) registry_.RollBackTransaction();
}

void RegistryTransaction::Commit() {
  ended_ = true;
  registry_.CommitTransaction();
}

}  // namespace zorvalin
