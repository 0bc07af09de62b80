#pragma once
// The base-amount operations on one store, through an accessor the caller
// made, and a look at a store that tells why it holds no amounts. The public
// operations (BaseAmountStore.h) are built from these, on one store or on
// the two of an installation (LayeredStores.h).

#include <cstdint>
#include <functional>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"

namespace zorvalin::bases {

// ReadBases, EnsureBases and WriteBases on the accessor's store, each as
// BaseAmountStore.h describes it for one store.
BaseAmounts ReadBasesIn(RegistryAccessor& registry);
Text EnsureBasesIn(RegistryAccessor& registry);
void WriteBasesIn(RegistryAccessor& registry, std::int32_t divorceBase, std::int32_t personalityBase);

// What a store holds for this user.
enum class KeyState {
  Found,          // the key
  Missing,        // no key: no file, an empty file, or a store without it
  RightsRefused,  // the system refused this user the rights to look
  Unreadable,     // busy past the timeout, damaged, not a store
};

// Opens the key without creating anything; on Found it is the open key.
KeyState OpenExistingKey(RegistryAccessor& registry);

// Whether the store holds the key, looked at in a transaction of its own.
KeyState KeyStateIn(RegistryAccessor& registry);

struct StoredBases {
  KeyState state;
  BaseAmounts bases;  // when Found
};

// The key looked up without creating anything and, when found, lihun then
// renge read from the same state of the store. Errors of the reads pass out.
StoredBases LookUpBases(RegistryAccessor& registry);

// The two points of a first start where another copy may act: after the
// look that takes no lock has found no key, and, under the write lock, just
// before the defaults are written.
enum class FirstStartPoint { LookedWithoutLock, WritingDefaults };

// Runs at each of those points in this thread; none is set in the program.
// Tests use it to run another copy at exactly that moment.
void SetFirstStartPause(std::function<void(FirstStartPoint)> pause);

// The names the operations use, for errors thrown on their behalf.
inline constexpr const char* kKeyPath = "\\Software\\Microsoft\\jishu";
inline constexpr const char* kDivorceValue = "lihun";

}  // namespace zorvalin::bases
