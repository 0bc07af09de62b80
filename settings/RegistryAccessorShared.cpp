// What every backing of the registry primitives shares: the error texts and
// the transaction's scope.

#include "settings/RegistryAccessor.h"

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
