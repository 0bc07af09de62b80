#include "settings/BaseAmountStore.h"

#include <utility>

#include "settings/BaseAmountSteps.h"
#include "settings/LayeredStores.h"

namespace zorvalin {
namespace {

// Runs one operation; its error names the store this user's amounts are in,
// so that a store that cannot be used can be found and repaired or removed.
template <class Operation>
auto NamingTheStore(const BaseAmountStore& store, Operation operation) {
  try {
    return operation();
  } catch (RegistryError& error) {
    if (error.StorePath().empty()) error.SetStorePath(store.StoreInUse());
    throw;
  }
}

}  // namespace

BaseAmountStore::BaseAmountStore(std::string storePath)
    : BaseAmountStore(StoreLocations(std::move(storePath)), kDefaultBusyTimeout) {}

BaseAmountStore::BaseAmountStore(std::string storePath, std::chrono::milliseconds busyTimeout)
    : BaseAmountStore(StoreLocations(std::move(storePath)), busyTimeout) {}

BaseAmountStore::BaseAmountStore(StoreLocations stores, std::chrono::milliseconds busyTimeout)
    : stores_(std::move(stores)), busyTimeout_(busyTimeout) {}

// Each operation makes its own accessor, closed and released on every path.

BaseAmounts BaseAmountStore::ReadBases() const {
  return NamingTheStore(*this, [this] {
    if (Layered()) return layered::ReadBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    return bases::ReadBasesIn(registry);
  });
}

std::optional<BaseAmounts> BaseAmountStore::ReadBasesIfStored() const {
  return NamingTheStore(*this, [this]() -> std::optional<BaseAmounts> {
    if (Layered()) return layered::ReadBasesIfStored(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore,
                              StoreOptions{.busyTimeout = busyTimeout_, .access = StoreAccess::Read});
    const bases::StoredBases stored = bases::LookUpBases(registry);
    if (stored.state != bases::KeyState::Found) return std::nullopt;
    return stored.bases;
  });
}

Text BaseAmountStore::EnsureBases() const {
  return NamingTheStore(*this, [this] {
    if (Layered()) return layered::EnsureBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    return bases::EnsureBasesIn(registry);
  });
}

void BaseAmountStore::WriteBases(std::int32_t divorceBase, std::int32_t personalityBase) const {
  NamingTheStore(*this, [&] {
    if (Layered()) {
      layered::WriteBases(stores_, busyTimeout_, divorceBase, personalityBase);
      return;
    }
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    bases::WriteBasesIn(registry, divorceBase, personalityBase);
  });
}

Text BaseAmountStore::EnsureMachineBases() const {
  return NamingTheStore(*this, [this] {
    if (Layered()) return layered::EnsureMachineBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    return bases::EnsureBasesIn(registry);
  });
}

BasesSource BaseAmountStore::SourceInUse() const {
  if (Layered()) return layered::SourceInUse(stores_, busyTimeout_);
  RegistryAccessor registry(stores_.machineStore,
                            StoreOptions{.busyTimeout = busyTimeout_, .access = StoreAccess::Read});
  const bool stored = bases::KeyStateIn(registry) != bases::KeyState::Missing;
  return {stored ? BasesOrigin::Machine : BasesOrigin::Defaults, stores_.machineStore, stores_.machineStore};
}

std::string BaseAmountStore::StoreInUse() const {
  return Layered() ? layered::StoreInUse(stores_, busyTimeout_) : stores_.machineStore;
}

}  // namespace zorvalin
