/*
 * Reads, checks, writes and repairs the two base amounts for the commands, standing between the
 * command line and BaseAmountStore. A RegistryError from reading, making, replacing or writing the
 * store becomes an empty or false result with a bilingual text in error, while note carries
 * something to tell after a success. Callers therefore test the result first and then print one of
 * the two strings. The functions that write or repair do not check ranges, so typed figures must
 * have passed the dialog's rules before they arrive there.
 */
#include "cli/BaseSource.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "cli/Messages.h"
#include "cli/OutputText.h"
#include "settings/BaseAmountSteps.h"
#include "settings/RegistryAccessor.h"
#include "settings/StoreTrouble.h"
#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

std::string ReadFailureMessage(const std::string& storePath, std::string_view failure) {
  return Bilingual("读取设置库 " + storePath + " 失败：" + std::string(failure),
                   "cannot read the settings store " + storePath + ": " + std::string(failure));
}

// Whether the store cannot be read at all: busy past the timeout, damaged,
// not a store. The read that gave no bases does not say why, so the store is
// looked at once more, read only.
bool StoreUnreadable(const std::string& storePath) {
  RegistryAccessor look(storePath, StoreOptions{.access = StoreAccess::Read});
  return bases::KeyStateIn(look) == bases::KeyState::Unreadable;
}

// Why the store in use, which exists, gave no bases: it cannot be read (its
// own error, as the window's read gives it), or it holds no key this user
// can read.
std::string NoBasesMessage(const std::string& storePath) {
  if (StoreUnreadable(storePath)) {
    // The GetDataError is built only for its text and is not thrown.
    return ReadFailureMessage(storePath, GetDataError(bases::kDivorceValue).what());
  }
  return Bilingual("设置库 " + storePath + " 中没有本用户可读的基数",
                   "the settings store " + storePath + " holds no base amounts this user can read");
}

}  // namespace

BaseSource::BaseSource(GivenBases given, StoreLocations stores) : given_(given), stores_(std::move(stores)) {}

const BaseAmounts* BaseSource::Bases() {
  if (!asked_) {
    // Set before the read, so that a failure is remembered too: later calls return null with the
    // same error instead of asking the store again for each line of a batch.
    asked_ = true;
    // With both bases given the store is not touched, so it does not matter whether one exists or
    // can be read.
    if (given_.divorceBase && given_.personalityBase) {
      bases_ = BaseAmounts{*given_.divorceBase, *given_.personalityBase};
    } else {
      bases_ = ReadStoredBases(stores_, error_, note_);
      // A given base replaces the stored one: 80 given for divorce over a stored 70 and 140 makes
      // 80 and 140. After a failed read bases_ stays empty, and a single given base is not enough.
      if (bases_ && given_.divorceBase) bases_->divorceBase = *given_.divorceBase;
      if (bases_ && given_.personalityBase) bases_->personalityBase = *given_.personalityBase;
    }
  }
  // The pointer leads into bases_, so it must not outlive this object.
  return bases_ ? &*bases_ : nullptr;
}

// Accepted gives an empty string, so call this only after a refusal.
std::string BaseRefusedMessage(BaseInputVerdict verdict) {
  switch (verdict) {
    case BaseInputVerdict::Accepted:
      break;
    case BaseInputVerdict::Blank:
      return Bilingual("基数为空", "a base amount is empty");
    case BaseInputVerdict::NotAnInteger:
      return Bilingual(Utf8FromCp936(BaseInputMessage(verdict)),
                       "a base amount must be a whole number written in digits; nothing was done");
    case BaseInputVerdict::DivorceOutOfRange:
      return Bilingual(Utf8FromCp936(BaseInputMessage(verdict)),
                       "the divorce base must lie between 50 and 300 yuan; nothing was done");
    case BaseInputVerdict::PersonalityOutOfRange:
      return Bilingual(Utf8FromCp936(BaseInputMessage(verdict)),
                       "the personality-rights base must lie between 100 and 500 yuan; nothing was done");
  }
  return {};
}

std::optional<std::int32_t> CheckGivenBase(BaseKind kind, std::string_view textUtf8, std::string& error) {
  const OneBaseCheck check = CheckOneBaseInput(kind, TypedText(textUtf8));
  if (check.verdict == BaseInputVerdict::Accepted) return check.base;
  // Written only on refusal; an accepted figure leaves error as it was.
  error = BaseRefusedMessage(check.verdict);
  return std::nullopt;
}

std::optional<BaseAmounts> ReadStoredBases(const StoreLocations& stores, std::string& error,
                                           std::string& note) {
  const BaseAmountStore store(stores);
  try {
    std::optional<BaseAmounts> bases = store.ReadBasesIfStored();
    if (bases) return bases;
    // An empty result has two causes, told apart by whether the file exists: no store is a success
    // with the defaults and a note, a store without readable bases is a failure with an error.
    const std::string path = store.StoreInUse();
    if (!StoreIsThere(path)) {
      // A build run from source, or an installation whose store was removed:
      // the defaults, as the window's first start shows them.
      note = Bilingual(BasesSourceNote({BasesOrigin::Defaults, path, stores.machineStore}),
                       "no settings store at " + path + "; the default bases, 50 and 100 yuan, were used");
      return DefaultBases();
    }
    error = NoBasesMessage(path);
    return bases;
  } catch (const RegistryError& failure) {
    error = ReadFailureMessage(store.StoreInUse(), failure.what());
    return std::nullopt;
  }
}

bool InitMachineStore(const StoreLocations& stores, std::string& error) {
  try {
    BaseAmountStore(stores).EnsureMachineBases();
    return true;
  } catch (const RegistryError& failure) {
    // Names the machine-wide store and not the one in use, which may be the user's own.
    error = Bilingual(
        "建立本机设置库 " + stores.machineStore + " 失败：" + failure.what(),
        "cannot make the machine-wide settings store " + stores.machineStore + ": " + failure.what());
    return false;
  }
}

bool RepairStore(const StoreLocations& stores, const BaseAmounts& bases, std::string& error,
                 std::string& note) {
  const BaseAmountStore store(stores);
  // Asked once, before anything is moved, so that the diagnosis, the replacement and the messages
  // all concern the same file.
  const std::string path = store.StoreInUse();
  StoreTrouble trouble = DiagnoseStore(path);
  // A shared store that this user may not write is not damaged, so it counts as sound and ends in
  // the refusal below. A store of the user's own that is read only keeps its trouble and is
  // replaced.
  if (trouble == StoreTrouble::ReadOnly && store.IsSharedStore(path)) trouble = StoreTrouble::None;
  if (trouble == StoreTrouble::None) {
    if (!StoreIsThere(path)) {
      error = Bilingual("尚无设置库 " + path + "，无可修复；建立设置库请用 --init 或 --set",
                        "there is no settings store at " + path + " to repair; --init or --set makes one");
    } else {
      error = Bilingual("设置库 " + path + " 未见损坏，不作修复，未改动任何内容",
                        "the settings store " + path + " shows no damage; nothing was repaired or changed");
    }
    return false;
  }
  try {
    // Returns the name the old file now has, which the note passes on so that the user can find
    // it.
    const std::string aside = store.ReplaceStore(path, bases.divorceBase, bases.personalityBase);
    note = Bilingual(
        "设置库 " + path + " " + StoreTroubleReason(trouble) + "，已改名为 " + aside + " 留存，并新建设置库",
        "the settings store " + path + " was set aside as " + aside + " and made anew");
    return true;
  } catch (const RegistryError& failure) {
    error = Bilingual("新建设置库 " + path + " 失败：" + failure.what(),
                      "cannot make the settings store " + path + " anew: " + failure.what());
  } catch (const std::runtime_error& failure) {
    // A runtime_error that is not a RegistryError is told as a failure to set the old file aside.
    // This handler stays second, because a catch for a base class placed first would also take the
    // errors meant for a narrower one.
    error = Bilingual(std::string(failure.what()), "cannot set the settings store " + path + " aside");
  }
  return false;
}

std::string BasesSourceLine(const StoreLocations& stores) {
  // Asks afresh which store is in use, so after a write or a repair the line tells the state these
  // left behind.
  return BasesSourceNote(BaseAmountStore(stores).SourceInUse());
}

bool WriteStoredBases(const StoreLocations& stores, const BaseAmounts& bases, std::string& error,
                      std::string& note) {
  const BaseAmountStore store(stores);
  try {
    store.WriteBases(bases.divorceBase, bases.personalityBase);
  } catch (const RegistryError& failure) {
    const std::string path = store.StoreInUse();
    error = Bilingual("写入设置库 " + path + " 失败：" + failure.what(),
                      "cannot write the settings store " + path + ": " + failure.what());
    return false;
  }
  // Asked again after the write, so the comparison uses the store in use now. Otherwise note is
  // left alone, so callers pass it in empty.
  if (!stores.userStore.empty() && store.StoreInUse() == stores.userStore) {
    note = Bilingual(
        "基数写入了本用户自己的设置库 " + stores.userStore + "，其他用户仍用 " + stores.machineStore,
        "the bases went to this user's own settings store " + stores.userStore + "; other users still use " +
            stores.machineStore);
  }
  return true;
}

}  // namespace zorvalin::cli
