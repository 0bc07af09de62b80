// The two stores of an installation, as the old platform treated a program
// that writes machine-wide settings without the rights to: the user's own
// store takes over for that user once it holds the key; until then the
// machine-wide store is read, and a write that it refuses for want of rights
// (and only that: not a busy, damaged or foreign store) goes to the user's
// own store instead, which is made then, holding the key with both values.
// Only a write of the user's own amounts makes it: a first start that may not
// make the machine-wide store computes with the defaults and stores nothing.
//
// The machine-wide store keeps a rollback journal, so that users who may not
// write beside it can still read it; it is read through a connection that
// can only read when this user may not write it. The user's own store is an
// ordinary one.

#include "settings/LayeredStores.h"

#include "bases/BaseSummary.h"
#include "settings/BaseAmountSteps.h"
#include "settings/RegistryAccessor.h"

namespace zorvalin::layered {
namespace {

using bases::KeyState;

StoreOptions OwnStore(std::chrono::milliseconds busyTimeout, StoreAccess access) {
  return {.busyTimeout = busyTimeout, .access = access, .journal = StoreJournal::WriteAheadLog};
}

StoreOptions MachineStore(std::chrono::milliseconds busyTimeout, StoreAccess access) {
  return {.busyTimeout = busyTimeout, .access = access, .journal = StoreJournal::Rollback};
}

// The bases of the store this user reads: their own once it holds the key,
// else the machine-wide one. Missing when neither holds the key; the state
// of the first store that could not be read otherwise.
bases::StoredBases LookUpBasesInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::Read));
  const bases::StoredBases own = bases::LookUpBases(user);
  if (own.state != KeyState::Missing) return own;
  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::Read));
  return bases::LookUpBases(machine);
}

}  // namespace

ReadBasesResult ReadBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  // Read only: an own store that this user may only read still gives its amounts.
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::Read));
  const bases::StoredBases own = bases::LookUpBases(user);
  if (own.state == KeyState::Found) {
    return {own.bases, {BasesOrigin::User, stores.userStore, stores.machineStore}};
  }
  // The user's own store that cannot be read: the read fails, and makes
  // nothing. It is never passed over for the machine's: the user's own
  // amounts are this user's.
  if (own.state != KeyState::Missing) throw GetDataError(bases::kDivorceValue);
  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::Read));
  const bases::StoredBases shared = bases::LookUpBases(machine);
  if (shared.state == KeyState::Found) {
    return {shared.bases, {BasesOrigin::Machine, stores.machineStore, stores.machineStore}};
  }
  // No amounts stored for this user anywhere (a machine-wide store they may
  // not read is none for them): the defaults, as the first start showed them.
  // (BaseAmountStore refuses them once this run has seen amounts stored.)
  if (shared.state == KeyState::Missing || shared.state == KeyState::RightsRefused) {
    return {DefaultBases(), {BasesOrigin::Defaults, stores.machineStore, stores.machineStore}};
  }
  throw GetDataError(bases::kDivorceValue);
}

std::optional<BaseAmounts> ReadBasesIfStored(const StoreLocations& stores,
                                             std::chrono::milliseconds busyTimeout) {
  const bases::StoredBases stored = LookUpBasesInUse(stores, busyTimeout);
  if (stored.state == KeyState::Found) return stored.bases;
  return std::nullopt;
}

Text EnsureBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::Read));
  const bases::StoredBases own = bases::LookUpBases(user);
  if (own.state == KeyState::Found) return BaseSummaryText(own.bases);
  if (own.state != KeyState::Missing) throw CreateKeyError(bases::kKeyPath);

  {
    RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::Read));
    const bases::StoredBases shared = bases::LookUpBases(machine);
    if (shared.state == KeyState::Found) return BaseSummaryText(shared.bases);
    // A machine-wide store this user may not even read is none for them.
    if (shared.state == KeyState::Unreadable) throw CreateKeyError(bases::kKeyPath);
  }

  // The first run: the key is made in the machine-wide store where this user
  // may make it. Where they may not, the defaults are used and nothing is
  // made; their own store waits for amounts of their own.
  RegistryAccessor machineWriter(stores.machineStore, MachineStore(busyTimeout, StoreAccess::ReadWrite));
  try {
    return bases::EnsureBasesIn(machineWriter);
  } catch (const RegistryError&) {
    if (!machineWriter.RightsWereRefused()) throw;
  }
  return FirstRunText();
}

Text EnsureMachineBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::ReadWrite));
  return bases::EnsureBasesIn(machine);
}

void WriteBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout, std::int32_t divorceBase,
                std::int32_t personalityBase) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::ReadWrite));
  const KeyState own = bases::KeyStateIn(user);
  if (own == KeyState::Found) {
    bases::WriteBasesIn(user, divorceBase, personalityBase);
    return;
  }
  if (own != KeyState::Missing) throw SetDataError(bases::kDivorceValue);

  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::ReadWrite));
  try {
    bases::WriteBasesIn(machine, divorceBase, personalityBase);
    return;
  } catch (const RegistryError&) {
    if (!machine.RightsWereRefused()) throw;
  }
  bases::WriteBasesIn(user, divorceBase, personalityBase);
}

void WriteBasesInto(const StoreLocations& stores, std::chrono::milliseconds busyTimeout, bool ownStore,
                    std::int32_t divorceBase, std::int32_t personalityBase) {
  RegistryAccessor registry(ownStore ? stores.userStore : stores.machineStore,
                            ownStore ? OwnStore(busyTimeout, StoreAccess::ReadWrite)
                                     : MachineStore(busyTimeout, StoreAccess::ReadWrite));
  bases::WriteBasesIn(registry, divorceBase, personalityBase);
}

BasesSource SourceInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::Read));
  if (bases::KeyStateIn(user) != KeyState::Missing) {
    return {BasesOrigin::User, stores.userStore, stores.machineStore};
  }
  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::Read));
  const KeyState shared = bases::KeyStateIn(machine);
  const BasesOrigin origin = shared == KeyState::Missing || shared == KeyState::RightsRefused
                                 ? BasesOrigin::Defaults
                                 : BasesOrigin::Machine;
  return {origin, stores.machineStore, stores.machineStore};
}

std::string StoreInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  return SourceInUse(stores, busyTimeout).store;
}

}  // namespace zorvalin::layered
