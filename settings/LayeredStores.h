#pragma once
// The base-amount operations over an installation's two stores: the
// machine-wide one and the user's own (BaseAmountStore.h states the rules).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/BaseAmountStore.h"
#include "settings/StoreLocations.h"

namespace zorvalin::layered {

ReadBasesResult ReadBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout);
std::optional<BaseAmounts> ReadBasesIfStored(const StoreLocations& stores,
                                             std::chrono::milliseconds busyTimeout);
Text EnsureBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout);
Text EnsureMachineBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout);
void WriteBases(const StoreLocations& stores, std::chrono::milliseconds busyTimeout, std::int32_t divorceBase,
                std::int32_t personalityBase);

// Writes both values into the one store named (the user's own, or the
// machine-wide one), wherever the reads come from.
void WriteBasesInto(const StoreLocations& stores, std::chrono::milliseconds busyTimeout, bool ownStore,
                    std::int32_t divorceBase, std::int32_t personalityBase);

// Whose amounts this user's reads give now.
BasesSource SourceInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout);

// The store that this user's reads come from now.
std::string StoreInUse(const StoreLocations& stores, std::chrono::milliseconds busyTimeout);

}  // namespace zorvalin::layered
