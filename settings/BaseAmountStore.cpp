#include "settings/BaseAmountStore.h"

#include <optional>
#include <utility>

#include "settings/RegistryAccessor.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

constexpr const char* kKeyPath = "\\Software\\Microsoft\\jishu";
constexpr const char* kDivorceValue = "lihun";
constexpr const char* kPersonalityValue = "renge";
constexpr std::int32_t kDefaultDivorceBase = 50;
constexpr std::int32_t kDefaultPersonalityBase = 100;

// The summary's fixed parts, converted to code page 936 once.
struct SummaryWords {
  Text divorce = Cp936FromUtf8("离婚");
  Text personality = Cp936FromUtf8("元 人格权");
  Text yuan = Cp936FromUtf8("元");
};

const SummaryWords& Words() {
  static const SummaryWords words;
  return words;
}

}  // namespace

BaseAmountStore::BaseAmountStore(std::string storePath)
    : BaseAmountStore(std::move(storePath), kDefaultBusyTimeout) {}

BaseAmountStore::BaseAmountStore(std::string storePath, std::chrono::milliseconds busyTimeout)
    : storePath_(std::move(storePath)), busyTimeout_(busyTimeout) {}

// Each operation owns its accessor: it is closed and released on every path,
// and an error of a primitive passes out unchanged. What is read comes from
// one state of the store, and what is written is written together.

BaseAmounts BaseAmountStore::ReadBases() const {
  RegistryAccessor registry(storePath_, busyTimeout_);
  registry.RootKey(RegistryRoot::LocalMachine);
  // Not examined: when the open fails, the first read fails.
  (void)registry.OpenKey(kKeyPath, true);
  RegistryTransaction snapshot(registry, RegistryTransaction::Kind::Read);
  BaseAmounts bases{};
  bases.divorceBase = registry.ReadInteger(kDivorceValue);
  bases.personalityBase = registry.ReadInteger(kPersonalityValue);
  snapshot.Commit();
  registry.CloseKey();
  return bases;
}

std::optional<BaseAmounts> BaseAmountStore::ReadBasesIfStored() const {
  RegistryAccessor registry(storePath_, busyTimeout_);
  registry.RootKey(RegistryRoot::LocalMachine);
  if (!registry.OpenKey(kKeyPath, false)) return std::nullopt;
  RegistryTransaction snapshot(registry, RegistryTransaction::Kind::Read);
  BaseAmounts bases{};
  bases.divorceBase = registry.ReadInteger(kDivorceValue);
  bases.personalityBase = registry.ReadInteger(kPersonalityValue);
  snapshot.Commit();
  registry.CloseKey();
  return bases;
}

namespace {

// The summary of the stored amounts, or nothing when the key does not exist.
// A store that cannot be read is no first run: it fails as the first run's
// CreateKey would. A key that lacks a value is not completed with the
// defaults: the read fails.
std::optional<Text> StoredSummary(RegistryAccessor& registry) {
  if (!registry.OpenKey(kKeyPath, false)) {
    if (registry.KeyWasMissing()) return std::nullopt;
    throw CreateKeyError(kKeyPath);
  }
  const std::int32_t divorceBase = registry.ReadInteger(kDivorceValue);
  const std::int32_t personalityBase = registry.ReadInteger(kPersonalityValue);
  return BaseSummaryText(IntegerText(divorceBase), IntegerText(personalityBase));
}

}  // namespace

Text BaseAmountStore::EnsureBases() const {
  RegistryAccessor registry(storePath_, busyTimeout_);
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
  // The first run: the key and both defaults are stored together or not at
  // all. Under the write lock, look again, as another copy starting at the
  // same moment may have made the key meanwhile.
  RegistryTransaction firstRun(registry, RegistryTransaction::Kind::Write);
  std::optional<Text> caption = StoredSummary(registry);
  if (!caption) {
    registry.CreateKey(kKeyPath);
    (void)registry.OpenKey(kKeyPath, true);
    registry.WriteInteger(kDivorceValue, kDefaultDivorceBase);
    registry.WriteInteger(kPersonalityValue, kDefaultPersonalityBase);
    caption = FirstRunText();
  }
  firstRun.Commit();
  registry.CloseKey();
  return *caption;
}

void BaseAmountStore::WriteBases(std::int32_t divorceBase, std::int32_t personalityBase) const {
  RegistryAccessor registry(storePath_, busyTimeout_);
  registry.RootKey(RegistryRoot::LocalMachine);
  RegistryTransaction save(registry, RegistryTransaction::Kind::Write);
  // Not examined: when the open fails, the first write fails.
  (void)registry.OpenKey(kKeyPath, true);
  registry.WriteInteger(kDivorceValue, divorceBase);
  registry.WriteInteger(kPersonalityValue, personalityBase);
  save.Commit();
  registry.CloseKey();
}

Text BaseSummaryText(std::string_view divorceText, std::string_view personalityText) {
  const SummaryWords& words = Words();
  Text text;
  text.reserve(words.divorce.size() + divorceText.size() + words.personality.size() +
               personalityText.size() + words.yuan.size());
  text += words.divorce;
  text += divorceText;
  text += words.personality;
  text += personalityText;
  text += words.yuan;
  return text;
}

const Text& FirstRunText() {
  static const Text text = Cp936FromUtf8("离婚50元 人格侵权100元");
  return text;
}

std::string DefaultStorePath() { return ZORVALIN_STORE_PATH; }

}  // namespace zorvalin
