/*
 * Carries out the base-amount operations by passing each to the layered functions when there is a
 * user's own store, and otherwise to the single-store steps on the machine store. Store errors
 * raised in an operation go through NamingTheStore, which adds the store and its trouble before
 * they leave. Reads with a source, first starts and writes record in seenStore_ where the amounts
 * were, and a later read that would give the defaults checks it first.
 */
#include "settings/BaseAmountStore.h"

#include <stdexcept>
#include <utility>

#include "settings/BaseAmountSteps.h"
#include "settings/LayeredStores.h"
#include "settings/StoreTrouble.h"

namespace zorvalin {
namespace {

// Runs one operation; its error names the store this user's amounts are in,
// so that a store that cannot be used can be found and repaired or removed.
template <class Operation>
auto NamingTheStore(const BaseAmountStore& store, Operation operation) {
  try {
    return operation();
  } catch (RegistryError& error) {
    // A path set deeper down is kept. Otherwise the store is looked up now, after the failure, and
    // the lines below need the path to be filled in.
    if (error.StorePath().empty()) error.SetStorePath(store.StoreInUse());
    StoreTrouble trouble = DiagnoseStore(error.StorePath());
    // Users may not write the machine-wide store: that is how it is meant to be.
    if (trouble == StoreTrouble::ReadOnly && store.IsSharedStore(error.StorePath())) {
      trouble = StoreTrouble::None;
    }
    error.SetTrouble(trouble);
    error.SetSharedStore(store.IsSharedStore(error.StorePath()));
    // Rethrows the caught object itself, with the details just set and its own type; throwing
    // error by name would copy it as a plain RegistryError.
    throw;
  }
}

}  // namespace

BaseAmountStore::BaseAmountStore(std::string storePath)
    : BaseAmountStore(StoreLocations(std::move(storePath)), kDefaultBusyTimeout) {}

BaseAmountStore::BaseAmountStore(std::string storePath, std::chrono::milliseconds busyTimeout)
    : BaseAmountStore(StoreLocations(std::move(storePath)), busyTimeout) {}

// The other two constructors end here. seenStore_ gets its own empty string from its initializer,
// while copying a BaseAmountStore shares the pointer.
BaseAmountStore::BaseAmountStore(StoreLocations stores, std::chrono::milliseconds busyTimeout)
    : stores_(std::move(stores)), busyTimeout_(busyTimeout) {}

// Each operation makes its own accessor, closed and released on every path.

BaseAmounts BaseAmountStore::ReadBases() const { return ReadBasesWithSource().bases; }

ReadBasesResult BaseAmountStore::ReadBasesWithSource() const {
  ReadBasesResult read = NamingTheStore(*this, [this]() -> ReadBasesResult {
    if (Layered()) return layered::ReadBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    // The origin is fixed: a single store without the key makes ReadBasesIn throw, so the defaults
    // checked for below come only from the layered read.
    return {bases::ReadBasesIn(registry), {BasesOrigin::Machine, stores_.machineStore, stores_.machineStore}};
  });
  if (read.source.origin != BasesOrigin::Defaults) {
    Saw(read.source.store);
  } else if (!seenStore_->empty()) {
    // The store has gone while the program ran: its amounts are not known,
    // and the defaults are not the court's.
    RegistryError error = GetDataError(bases::kDivorceValue);
    // This error is raised outside NamingTheStore, so the path is set here. It names the store
    // seen before, since the read found none.
    error.SetStorePath(*seenStore_);
    throw error;
  }
  return read;
}

std::optional<BaseAmounts> BaseAmountStore::ReadBasesIfStored() const {
  return NamingTheStore(*this, [this]() -> std::optional<BaseAmounts> {
    if (Layered()) return layered::ReadBasesIfStored(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore,
                              StoreOptions{.busyTimeout = busyTimeout_, .access = StoreAccess::Read});
    const bases::StoredBases stored = bases::LookUpBases(registry);
    // A missing key, refused rights and an unreadable store all give an empty result; an error
    // while reading the values of a found key still passes out.
    if (stored.state != bases::KeyState::Found) return std::nullopt;
    return stored.bases;
  });
}

Text BaseAmountStore::EnsureBases() const {
  Text caption = NamingTheStore(*this, [this] {
    if (Layered()) return layered::EnsureBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    return bases::EnsureBasesIn(registry);
  });
  // The caption does not tell where it came from, so the source is asked for separately. A first
  // start that could store nothing gives Defaults and is not recorded, so later reads may still
  // give the defaults.
  if (const BasesSource source = SourceInUse(); source.origin != BasesOrigin::Defaults) Saw(source.store);
  return caption;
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
  // Asked after the write, since a write that the machine store refused may just have made the
  // user's own store. A failed write throws before this and records nothing.
  Saw(StoreInUse());
}

Text BaseAmountStore::EnsureMachineBases() const {
  return NamingTheStore(*this, [this] {
    if (Layered()) return layered::EnsureMachineBases(stores_, busyTimeout_);
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    return bases::EnsureBasesIn(registry);
  });
}

std::string BaseAmountStore::ReplaceStore(const std::string& path, std::int32_t divorceBase,
                                          std::int32_t personalityBase) const {
  // Paths are compared as text, so another spelling of the same file is turned away. Without a
  // user's store, own stays false even for an empty path.
  const bool own = Layered() && path == stores_.userStore;
  if (!own && path != stores_.machineStore)
    throw std::runtime_error("not a store of this installation: " + path);
  // Comes before the write, which must find no old file at path in order to make a new store. When
  // it throws, nothing is written.
  std::string aside = SetStoreAside(path);
  NamingTheStore(*this, [&] {
    if (Layered()) {
      // Told which store to write. WriteBases would find no key in a user's store just set aside
      // and turn to the machine's instead.
      layered::WriteBasesInto(stores_, busyTimeout_, own, divorceBase, personalityBase);
      return;
    }
    RegistryAccessor registry(stores_.machineStore, busyTimeout_);
    bases::WriteBasesIn(registry, divorceBase, personalityBase);
  });
  Saw(path);
  return aside;
}

BasesSource BaseAmountStore::SourceInUse() const {
  if (Layered()) return layered::SourceInUse(stores_, busyTimeout_);
  RegistryAccessor registry(stores_.machineStore,
                            StoreOptions{.busyTimeout = busyTimeout_, .access = StoreAccess::Read});
  // Only a missing key counts as defaults. A store that is unreadable or refuses this user is
  // still the machine's, whereas the layered lookup takes refused rights as defaults.
  const bool stored = bases::KeyStateIn(registry) != bases::KeyState::Missing;
  return {stored ? BasesOrigin::Machine : BasesOrigin::Defaults, stores_.machineStore, stores_.machineStore};
}

std::string BaseAmountStore::StoreInUse() const {
  // A single store is named without being opened, whether or not it exists; with two, each call
  // looks into the stores again.
  return Layered() ? layered::StoreInUse(stores_, busyTimeout_) : stores_.machineStore;
}

}  // namespace zorvalin
