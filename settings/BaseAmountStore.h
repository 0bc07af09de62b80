#pragma once
// The two base amounts, the court's settings: the divorce base (value
// "lihun", default 50) and the personality-rights base (value "renge",
// default 100) under the key \Software\Microsoft\jishu of the store. No copy
// of them is kept: every operation reads or writes the store itself, so a
// change by another running copy is seen at the next read. (Only the
// connection to the file is kept between operations; see StoreSession.h.)
// Errors of the store's primitives pass out unchanged, each naming the store
// in use (RegistryError::StorePath) for the error display.
//
// An installation has two stores (StoreLocations.h), and the operations
// below then choose, for the user running the program:
// - the user's own store, once it holds the key: every operation uses it
//   alone. When it cannot be read (busy, damaged, not a store), the
//   operation fails with its error; the machine's amounts never stand in for
//   the user's own.
// - otherwise the machine-wide store, read even when this user may not
//   write it. A write that it refuses for want of rights (no permission, a
//   read-only file system; never a busy, damaged or foreign store) goes to
//   the user's own store instead, which is made then, holding the key with
//   both values: only the user's own amounts (the dialog's OK) make it.
//   A first start that may not make the machine-wide store stores nothing,
//   and until amounts are stored somewhere the reads give the defaults.
//   A machine-wide store that this user may not read at all counts as none
//   for them.
// - once this run has seen a store holding the amounts (the first start, or
//   any read since), a read that finds none fails as a store that cannot be
//   read does, naming the store the amounts were in: the defaults stand only
//   where no store was ever there. Copies of a BaseAmountStore share what
//   the run has seen.
// An error names, besides the store, what its file shows about why it
// cannot be used (StoreTrouble.h). A store beyond use is set aside and made
// anew with ReplaceStore.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bases/BaseAmounts.h"
#include "bases/BaseSummary.h"
#include "bases/BasesSource.h"
#include "settings/RegistryAccessor.h"
#include "settings/StoreLocations.h"
#include "text/Text.h"

namespace zorvalin {

// The amounts a read gave, and whose they are.
struct ReadBasesResult {
  BaseAmounts bases;
  BasesSource source;
};

class BaseAmountStore {
 public:
  // One store, used alone.
  explicit BaseAmountStore(std::string storePath);
  // Waits at most busyTimeout for another copy's lock (tests keep it short).
  BaseAmountStore(std::string storePath, std::chrono::milliseconds busyTimeout);
  // One store, or an installation's two.
  explicit BaseAmountStore(StoreLocations stores,
                           std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

  // Opens the key and reads lihun, then renge, both from one state of the
  // store. Nothing is made: without a store or a key, the read of lihun
  // fails ("Failed to get data for 'lihun'").
  BaseAmounts ReadBases() const;
  // The same read, with the store it came from.
  ReadBasesResult ReadBasesWithSource() const;

  // Reads lihun, then renge, for a tool that must leave the store as it
  // finds it: the key is opened without creating anything (no file, no
  // folder, no key). Empty when the key cannot be opened: no store, no key,
  // or a file this user may not open. Errors of the reads pass out unchanged.
  std::optional<BaseAmounts> ReadBasesIfStored() const;

  // The settings button's caption: the summary of the stored amounts, or,
  // when the key does not exist, the first-run text after storing the key
  // with both defaults in one transaction. A store that cannot be read is no
  // first run: it fails with "Failed to create key ..." and nothing is written.
  Text EnsureBases() const;

  // The machine-wide store's first run alone, as an installation makes it:
  // the key with both defaults where it has none, never a change to amounts
  // stored, never the user's own store. Fails with the store's error.
  Text EnsureMachineBases() const;

  // Writes lihun, then renge, in one transaction: both or neither. The
  // caller has validated the values.
  void WriteBases(std::int32_t divorceBase, std::int32_t personalityBase) const;

  // Sets the file at path, one of this installation's stores, aside
  // (SetStoreAside) and makes a new store there holding both values. Returns
  // the name the old file now has. Throws std::runtime_error when it could
  // not be set aside, RegistryError when the new store could not be written.
  std::string ReplaceStore(const std::string& path, std::int32_t divorceBase,
                           std::int32_t personalityBase) const;

  // Whether path is the machine-wide store of an installation's two, which
  // only an administrator may repair.
  bool IsSharedStore(const std::string& path) const { return Layered() && path == stores_.machineStore; }

  // The path of the store that this user's reads come from now: the user's
  // own once it holds the key (or cannot be read), else the machine-wide one.
  std::string StoreInUse() const;

  // Whose amounts this user's reads give now: the user's own, the machine's,
  // or (no store holds them yet) the defaults. One store used alone counts
  // as the machine's. Nothing is made.
  BasesSource SourceInUse() const;

 private:
  bool Layered() const { return !stores_.userStore.empty(); }
  void Saw(const std::string& path) const { *seenStore_ = path; }

  StoreLocations stores_;
  // The store in which this run last saw the amounts; empty while none.
  std::shared_ptr<std::string> seenStore_ = std::make_shared<std::string>();
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace zorvalin
