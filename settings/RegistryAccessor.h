#pragma once
// A registry-style store of keys and named values, with the primitives the
// base amounts are built on: on Debian one SQLite database file
// (SqliteRegistryAccessor.cpp), on Windows the registry itself
// (WindowsRegistryAccessor.cpp); the build chooses. Key paths and value
// names compare case-insensitively. Every primitive is one transaction, unless
// a RegistryTransaction joins several into one.
//
// An accessor is created, used and released within one store operation; it
// holds at most one open key.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "settings/StoreTrouble.h"

namespace zorvalin {

namespace store {
struct RegistryDatabase;
}  // namespace store

// The error a failing primitive raises; its message is the primitive's own
// text, such as "Failed to get data for 'lihun'".
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // The store file the error concerns, once an operation has named it; the
  // message itself never holds it.
  const std::string& StorePath() const { return storePath_; }
  void SetStorePath(std::string path) { storePath_ = std::move(path); }

  // What the store's file shows about why it cannot be used, once an
  // operation has looked.
  StoreTrouble Trouble() const { return trouble_; }
  void SetTrouble(StoreTrouble trouble) { trouble_ = trouble; }
  // Whether the store is the machine-wide one of an installation, which only
  // an administrator may repair.
  bool SharedStore() const { return sharedStore_; }
  void SetSharedStore(bool shared) { sharedStore_ = shared; }

 private:
  std::string storePath_;
  StoreTrouble trouble_ = StoreTrouble::None;
  bool sharedStore_ = false;
};

enum class RegistryRoot { LocalMachine };

inline constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

// What an accessor may do to its store.
enum class StoreAccess {
  // The registry's full access: keys and values are read, made and written.
  ReadWrite,
  // Reading only: nothing is made or written (OpenKey creates no key,
  // CreateKey and WriteInteger fail), and a file that this user may not
  // write is opened for reading.
  Read,
};

// How the store keeps a write whole when a copy is killed in it.
enum class StoreJournal {
  // A write-ahead log: readers never wait for a writer. Every reader needs
  // the right to make the log's files ("-wal", "-shm") beside the store.
  WriteAheadLog,
  // A rollback journal: readers that may not write beside the store (users
  // of a machine-wide store) can still read it.
  Rollback,
};

struct StoreOptions {
  // How long a primitive waits for another copy's lock before it fails.
  std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout;
  StoreAccess access = StoreAccess::ReadWrite;
  // Set on the file by the first accessor that may write it.
  StoreJournal journal = StoreJournal::WriteAheadLog;
};

class RegistryAccessor {
 public:
  // Nothing is opened until a primitive needs the file.
  explicit RegistryAccessor(std::string storePath);
  // Full access with the given busy timeout.
  RegistryAccessor(std::string storePath, std::chrono::milliseconds busyTimeout);
  RegistryAccessor(std::string storePath, StoreOptions options);
  ~RegistryAccessor();
  RegistryAccessor(const RegistryAccessor&) = delete;
  RegistryAccessor& operator=(const RegistryAccessor&) = delete;

  void RootKey(RegistryRoot root);

  // Opens the key read-write and makes it the open key; with canCreate a
  // missing key and its missing parents are created first. Returns false on
  // any failure, with no key open afterwards. Never throws.
  bool OpenKey(const std::string& path, bool canCreate);

  // After OpenKey returned false: whether the key does not exist (the store
  // was read, or there is no store file yet), rather than that the store
  // could not be read (busy past the timeout, not a store, ...).
  bool KeyWasMissing() const;

  // After a primitive failed (OpenKey returned false, or an error was
  // thrown): whether the system refused this user the rights that the store
  // needed (to look into its folder, to make the folder or the file, to open
  // or write the file, to make a journal beside it), rather than that the
  // store is busy, damaged or not a store.
  bool RightsWereRefused() const;

  // Creates the key and its missing parents and leaves it closed; succeeds
  // when it already exists. Throws "Failed to create key %s".
  void CreateKey(const std::string& path);

  // Throws "Failed to get data for '%s'" (missing value, no open key, data
  // longer than 4 bytes) or "Invalid data type for '%s'" (another kind).
  std::int32_t ReadInteger(const std::string& name);

  // Creates or replaces the value. Throws "Failed to set data for '%s'".
  void WriteInteger(const std::string& name, std::int32_t value);

  void CloseKey();

 private:
  friend class RegistryTransaction;
  void BeginTransaction(bool write);
  void CommitTransaction();
  void RollBackTransaction();

  std::unique_ptr<store::RegistryDatabase> impl_;
};

// Makes the primitives that follow on one accessor, until Commit, one
// transaction: a write transaction keeps the changes of all of them or of
// none, a read transaction sees one state of the store (a primitive that
// would write fails in it). It starts with the first primitive that uses the
// file (a write transaction takes the write lock then), and a primitive that
// cannot start it fails as it would alone. Once a primitive fails (OpenKey
// finding no key is no failure), everything is rolled back, the open key of
// a write transaction is closed, and the primitives that follow fail.
// Without Commit, everything is rolled back.
class RegistryTransaction {
 public:
  enum class Kind { Read, Write };
  RegistryTransaction(RegistryAccessor& registry, Kind kind);
  ~RegistryTransaction();
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;

  // Keeps the changes. When they cannot be kept, throws the error of the last
  // WriteInteger, as that primitive would have thrown had it committed alone.
  void Commit();

 private:
  RegistryAccessor& registry_;
  bool ended_ = false;
};

// "Failed to create key %s": what CreateKey throws, and what an operation
// throws that fails at that step.
RegistryError CreateKeyError(const std::string& path);

// "Failed to get data for '%s'" and "Failed to set data for '%s'": what
// ReadInteger and WriteInteger throw when they cannot read or write at all.
RegistryError GetDataError(const std::string& name);
RegistryError SetDataError(const std::string& name);

}  // namespace zorvalin
