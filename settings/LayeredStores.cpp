// The two stores of an installation, as the old platform treated a program
// that writes machine-wide settings without the rights to: the user's own
// store takes over for that user once it holds the key; until then the
// machine-wide store is read, and a write that it refuses for want of rights
// (and only that: not a busy, damaged or foreign store) goes to the user's
// own store instead, which is made then, holding the key with both values.
//
// The machine-wide store keeps a rollback journal, so that users who may not
// write beside it can still read it; it is read through a connection that
// can only read when this user may not write it. The user's own store is an
// ordinary one.

#include "settings/LayeredStores.h"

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
bases::StoredBases LookUpBasesInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout,
                                    StoreAccess ownAccess) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, ownAccess));
  const bases::StoredBases own = bases::LookUpBases(user);
  if (own.state != KeyState::Missing) return own;
  RegistryAccessor machine(stores.machineStore, MachineStore(busyTimeout, StoreAccess::Read));
  return bases::LookUpBases(machine);
}

}  // namespace

BaseAmounts ReadBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  const bases::StoredBases stored = LookUpBasesInUse(stores, busyTimeout, StoreAccess::ReadWrite);
  if (stored.state == KeyState::Found) return stored.bases;
  // Neither holds the key, or a store cannot be read: the read fails, and
  // makes nothing. A store that cannot be read is never passed over for the
  // other: the user's own amounts, not the machine's, are this user's.
  throw GetDataError(bases::kDivorceValue);
}

std::optional<BaseAmounts> ReadBasesIfStored(const StoreLocations& stores,
                                             std::chrono::milliseconds busyTimeout) {
  const bases::StoredBases stored = LookUpBasesInUse(stores, busyTimeout, StoreAccess::Read);
  if (stored.state == KeyState::Found) return stored.bases;
  return std::nullopt;
}

Text EnsureBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::ReadWrite));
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

  // The first run, where this user may make the key: in the machine-wide
  // store, else in their own.
  RegistryAccessor machineWriter(stores.machineStore, MachineStore(busyTimeout, StoreAccess::ReadWrite));
  try {
    return bases::EnsureBasesIn(machineWriter);
  } catch (const RegistryError&) {
    if (!machineWriter.RightsWereRefused()) throw;
  }
  return bases::EnsureBasesIn(user);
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

std::string StoreInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout) {
  RegistryAccessor user(stores.userStore, OwnStore(busyTimeout, StoreAccess::Read));
  return bases::KeyStateIn(user) == KeyState::Missing ? stores.machineStore : stores.userStore;
}

}  // namespace zorvalin::layered
