#include "settings/BaseAmountSteps.h"

#include <optional>
#include <utility>

namespace zorvalin::bases {
namespace {

constexpr const char* kPersonalityValue = "renge";

thread_local std::function<void(FirstStartPoint)> firstStartPause;

void PauseAt(FirstStartPoint point) {
  if (firstStartPause) firstStartPause(point);
}

// Reads lihun, then renge, of the open key.
BaseAmounts ReadOpenKey(RegistryAccessor& registry) {
  BaseAmounts bases{};
  bases.divorceBase = registry.ReadInteger(kDivorceValue);
  bases.personalityBase = registry.ReadInteger(kPersonalityValue);
  return bases;
}

// The summary of the stored amounts, or nothing when the key does not exist.
// A store that cannot be read is no first run: it fails as the first run's
// CreateKey would. A key that lacks a value is not completed with the
// defaults: the read fails.
std::optional<Text> StoredSummary(RegistryAccessor& registry) {
  const KeyState state = OpenExistingKey(registry);
  if (state == KeyState::Missing) return std::nullopt;
  if (state != KeyState::Found) throw CreateKeyError(kKeyPath);
  return BaseSummaryText(ReadOpenKey(registry));
}

}  // namespace

// Each operation uses its accessor for one store operation: an error of a
// primitive passes out unchanged. What is read comes from one state of the
// store, and what is written is written together.

BaseAmounts ReadBasesIn(RegistryAccessor& registry) {
  registry.RootKey(RegistryRoot::LocalMachine);
  // Not examined: when the key is missing, the first read fails. A read makes
  // nothing: a key without its values would fail every read after it.
  (void)registry.OpenKey(kKeyPath, false);
  RegistryTransaction snapshot(registry, RegistryTransaction::Kind::Read);
  const BaseAmounts bases = ReadOpenKey(registry);
  snapshot.Commit();
  registry.CloseKey();
  return bases;
}

Text EnsureBasesIn(RegistryAccessor& registry) {
  registry.RootKey(RegistryRoot::LocalMachine);
  {
    // Reading takes no lock: another copy that is writing keeps no start waiting.
    RegistryTransaction look(registry, RegistryTransaction::Kind::Read);
    if (std::optional<Text> caption = StoredSummary(registry)) {
      look.Commit();
      registry.CloseKey();
      return *caption;
    }
  }
  PauseAt(FirstStartPoint::LookedWithoutLock);
  // The first run: the key and both defaults are stored together or not at
  // all. Opening the root with create rights makes the file when there is
  // none yet and takes the write lock on it, before anything is looked at
  // again: without a file there is nothing to lock, and another copy could
  // make the store and save its amounts between this copy's look and its
  // writes. Under the lock, look again, as another copy starting at the same
  // moment may have made the key meanwhile.
  RegistryTransaction firstRun(registry, RegistryTransaction::Kind::Write);
  if (!registry.OpenKey("\\", true)) throw CreateKeyError(kKeyPath);
  std::optional<Text> caption = StoredSummary(registry);
  if (!caption) {
    PauseAt(FirstStartPoint::WritingDefaults);
    const BaseAmounts defaults = DefaultBases();
    registry.CreateKey(kKeyPath);
    (void)registry.OpenKey(kKeyPath, true);
    registry.WriteInteger(kDivorceValue, defaults.divorceBase);
    registry.WriteInteger(kPersonalityValue, defaults.personalityBase);
    caption = FirstRunText();
  }
  firstRun.Commit();
  registry.CloseKey();
  return *caption;
}

void WriteBasesIn(RegistryAccessor& registry, std::int32_t divorceBase, std::int32_t personalityBase) {
  registry.RootKey(RegistryRoot::LocalMachine);
  RegistryTransaction save(registry, RegistryTransaction::Kind::Write);
  // Not examined: when the open fails, the first write fails.
  (void)registry.OpenKey(kKeyPath, true);
  registry.WriteInteger(kDivorceValue, divorceBase);
  registry.WriteInteger(kPersonalityValue, personalityBase);
  save.Commit();
  registry.CloseKey();
}

void SetFirstStartPause(std::function<void(FirstStartPoint)> pause) { firstStartPause = std::move(pause); }

KeyState OpenExistingKey(RegistryAccessor& registry) {
  if (registry.OpenKey(kKeyPath, false)) return KeyState::Found;
  if (registry.KeyWasMissing()) return KeyState::Missing;
  return registry.RightsWereRefused() ? KeyState::RightsRefused : KeyState::Unreadable;
}

KeyState KeyStateIn(RegistryAccessor& registry) {
  registry.RootKey(RegistryRoot::LocalMachine);
  RegistryTransaction look(registry, RegistryTransaction::Kind::Read);
  const KeyState state = OpenExistingKey(registry);
  if (state == KeyState::Found) look.Commit();
  registry.CloseKey();
  return state;
}

StoredBases LookUpBases(RegistryAccessor& registry) {
  registry.RootKey(RegistryRoot::LocalMachine);
  RegistryTransaction snapshot(registry, RegistryTransaction::Kind::Read);
  StoredBases stored{OpenExistingKey(registry), {}};
  if (stored.state != KeyState::Found) return stored;
  stored.bases = ReadOpenKey(registry);
  snapshot.Commit();
  registry.CloseKey();
  return stored;
}

}  // namespace zorvalin::bases
