// Stores that cannot be used: not a database, truncated, a path that cannot
// exist, a file locked by another copy; and the modes of what the store makes.
// Every failure is the primitive's own error text, and nothing stored is lost.

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using namespace std::chrono_literals;
using test::ErrorOf;

const std::string kReadFails = "Failed to get data for 'lihun'";
const std::string kEnsureFails = "Failed to create key \\Software\\Microsoft\\jishu";
const std::string kWriteFails = "Failed to set data for 'lihun'";

// Every operation fails with its own text and leaves the file as it was.
void ExpectEveryOperationFails(const std::string& path, bool compareFile = true) {
  const bool existed = compareFile && test::Exists(path);
  const std::string before = existed ? test::ReadFileBytes(path) : "";
  const BaseAmountStore store(path, 50ms);
  EXPECT_EQ(ErrorOf([&] { store.ReadBases(); }), kReadFails);
  EXPECT_EQ(ErrorOf([&] { store.EnsureBases(); }), kEnsureFails);
  EXPECT_EQ(ErrorOf([&] { store.WriteBases(60, 110); }), kWriteFails);
  if (existed) {
    EXPECT_EQ(test::ReadFileBytes(path), before) << "the file was changed";
  }
}

struct UnusableFileCase : test::NamedRow {
  // Puts the unusable file at the path; the store folder exists.
  std::function<void(const std::string& path)> make;
};

std::string ValidStoreBytes(const std::string& path) {
  BaseAmountStore(path).WriteBases(120, 300);
  test::CloseKeptConnection();  // moves everything from the log into the file
  return test::ReadFileBytes(path);
}

std::function<void(const std::string&)> Contents(std::string bytes) {
  return [=](const std::string& path) { test::WriteFileBytes(path, bytes); };
}

std::function<void(const std::string&)> TruncatedTo(std::size_t size) {
  return [=](const std::string& path) {
    const std::string whole = ValidStoreBytes(path);
    ASSERT_GT(whole.size(), size);
    test::WriteFileBytes(path, whole.substr(0, size));
  };
}

std::function<void(const std::string&)> TruncatedBy(std::size_t missing) {
  return [=](const std::string& path) {
    const std::string whole = ValidStoreBytes(path);
    ASSERT_GT(whole.size(), missing);
    test::WriteFileBytes(path, whole.substr(0, whole.size() - missing));
  };
}

// A database of another program, made by running sql on a new file.
std::function<void(const std::string&)> Database(std::string sql) {
  return [=](const std::string& path) { test::RunRawSql(path, sql); };
}

// A store of ours whose header no longer carries the store's mark.
std::function<void(const std::string&)> StoreMarkedWith(int applicationId) {
  return [=](const std::string& path) {
    ValidStoreBytes(path);
    test::RunRawSql(path, "PRAGMA application_id = " + std::to_string(applicationId));
  };
}

const UnusableFileCase kUnusableFiles[] = {
    {"OneByte", Contents("x")},
    {"ShortText", Contents("lihun=120\nrenge=300\n")},
    {"OnePageOfText", Contents(std::string(4096, 'x'))},
    {"ZeroBytesThenText", Contents(std::string(100, '\0') + "not a database")},
    {"SqliteMagicThenGarbage", Contents(std::string("SQLite format 3\0", 16) + std::string(4080, '\xee'))},
    {"TruncatedInTheHeader", TruncatedTo(50)},
    {"TruncatedToTheHeader", TruncatedTo(100)},
    {"TruncatedToTheFirstPage", TruncatedTo(4096)},
    {"LastPageMissing", TruncatedBy(4096)},
    {"DatabaseWithoutTables", Database("PRAGMA user_version = 7")},
    {"DatabaseWithoutTablesInWalMode", Database("PRAGMA journal_mode = WAL; PRAGMA user_version = 7")},
    {"AnotherProgramsDatabase", Database("CREATE TABLE notes(text); INSERT INTO notes VALUES('x')")},
    {"StoreLayoutWithoutTheMark", StoreMarkedWith(0)},
    {"StoreLayoutWithAnotherMark", StoreMarkedWith(0x5A6F7277)},
};

class UnusableFileTest : public ::testing::TestWithParam<UnusableFileCase> {};

TEST_P(UnusableFileTest, EveryOperationFailsAndTheFileIsKept) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  GetParam().make(path);
  ExpectEveryOperationFails(path);
  // Nothing beside it either: no journal left, no second file.
  EXPECT_EQ(test::FolderEntries(folder.Path()), std::vector<std::string>{"registry.sqlite3"});
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableFileTest, ::testing::ValuesIn(kUnusableFiles), test::RowName());

struct UnusablePathCase : test::NamedRow {
  std::string blocker;    // made as a regular file
  std::string storePath;  // relative to the test folder
};

const UnusablePathCase kUnusablePaths[] = {
    {"FileWhereTheFolderMustBe", "zorvalin", "zorvalin/registry.sqlite3"},
    {"FileWhereAParentFolderMustBe", "lib", "lib/zorvalin/registry.sqlite3"},
};

class UnusablePathTest : public ::testing::TestWithParam<UnusablePathCase> {};

TEST_P(UnusablePathTest, EveryOperationFails) {
  test::TempFolder folder;
  test::WriteFileBytes(folder / GetParam().blocker, "in the way");
  ExpectEveryOperationFails(folder / GetParam().storePath);
  EXPECT_EQ(test::ReadFileBytes(folder / GetParam().blocker), "in the way");
}

INSTANTIATE_TEST_SUITE_P(Paths, UnusablePathTest, ::testing::ValuesIn(kUnusablePaths), test::RowName());

struct UnusableEntryCase : test::NamedRow {
  // Puts something that is not a store file at the path, in the test folder.
  std::function<void(const test::TempFolder& folder, const std::string& path)> make;
};

void SymlinkTo(const std::string& target, const std::string& path) {
  ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
}

const UnusableEntryCase kUnusableEntries[] = {
    // An empty file elsewhere must not become a store through a link.
    {"SymlinkToAnEmptyFile",
     [](const test::TempFolder& folder, const std::string& path) {
       test::WriteFileBytes(folder / "elsewhere", "");
       SymlinkTo(folder / "elsewhere", path);
     }},
    {"DanglingSymlink",
     [](const test::TempFolder& folder, const std::string& path) { SymlinkTo(folder / "nowhere", path); }},
    {"CharacterDevice",
     [](const test::TempFolder&, const std::string& path) {
       // /dev/null's numbers; without the right to make a device, a link to it.
       if (::mknod(path.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) != 0) SymlinkTo("/dev/null", path);
     }},
    {"Fifo",
     [](const test::TempFolder&, const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
};

class UnusableEntryTest : public ::testing::TestWithParam<UnusableEntryCase> {};

TEST_P(UnusableEntryTest, EveryOperationFailsAndNothingIsMade) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  GetParam().make(folder, path);
  const std::vector<std::string> before = test::FolderEntries(folder.Path());
  ExpectEveryOperationFails(path, false);
  EXPECT_EQ(test::FolderEntries(folder.Path()), before);
  if (test::Exists(folder / "elsewhere")) {
    EXPECT_EQ(test::ReadFileBytes(folder / "elsewhere"), "");
  }
  EXPECT_FALSE(test::Exists("/dev/null-journal"));
}

INSTANTIATE_TEST_SUITE_P(Entries, UnusableEntryTest, ::testing::ValuesIn(kUnusableEntries), test::RowName());

TEST(UnusableStore, FolderWhereTheFileMustBe) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  ExpectEveryOperationFails(path, false);
  EXPECT_TRUE(test::FolderEntries(path).empty());
}

// Holds a lock on the store from a connection of its own, in this process or
// in a child process, until released.
class LockHolder {
 public:
  virtual ~LockHolder() = default;
  virtual void Release() = 0;
};

// Takes the lock: a write transaction that has changed a page and not
// committed, in the store's own mode or in exclusive locking mode, where
// the connection keeps every other connection out of the file.
bool TakeLock(sqlite3* db, bool exclusiveMode) {
  const char* sql = exclusiveMode ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                    " UPDATE reg_keys SET name = name WHERE id = 1"
                                  : "BEGIN IMMEDIATE; UPDATE reg_keys SET name = name WHERE id = 1";
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

class ConnectionLock : public LockHolder {
 public:
  ConnectionLock(const std::string& path, bool exclusiveMode) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_TRUE(TakeLock(db_, exclusiveMode)) << sqlite3_errmsg(db_);
  }
  ~ConnectionLock() override { Release(); }
  void Release() override {
    if (db_ != nullptr) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close_v2(db_);
      db_ = nullptr;
    }
  }

 private:
  sqlite3* db_ = nullptr;
};

class ProcessLock : public LockHolder {
 public:
  // Holds the lock until released.
  ProcessLock(const std::string& path, bool exclusiveMode) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(release_), 0);
    child_ = std::make_unique<test::ChildProcess>([&] {
      ::close(ready[0]);
      ::close(release_[1]);
      sqlite3* db = nullptr;
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
      if (!TakeLock(db, exclusiveMode)) throw 1;
      if (::write(ready[1], "x", 1) != 1) throw 1;
      char byte = 0;
      while (::read(release_[0], &byte, 1) > 0) {
      }
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close_v2(db);
    });
    ::close(ready[1]);
    ::close(release_[0]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not take the lock";
    ::close(ready[0]);
  }
  ~ProcessLock() override { Release(); }
  void Release() override {
    if (child_) {
      ::close(release_[1]);
      EXPECT_EQ(child_->Wait(), 0);
      child_.reset();
    }
  }

 private:
  int release_[2] = {-1, -1};
  std::unique_ptr<test::ChildProcess> child_;
};

struct LockCase : test::NamedRow {
  bool otherProcess;
  bool exclusiveMode;
  std::string readError;  // "" when reads still see (120, 300)
};

const LockCase kLocks[] = {
    {"ExclusiveHolderInAnotherProcess", true, true, kReadFails},
    {"ExclusiveHolderInAnotherConnection", false, true, kReadFails},
    // An uncommitted writer keeps other writers out, never readers.
    {"WriterInAnotherProcess", true, false, ""},
    {"WriterInAnotherConnection", false, false, ""},
};

class LockedStoreTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockedStoreTest, OperationsFailAfterTheBusyTimeoutAndNothingIsLost) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  const BaseAmountStore store(path, 50ms);
  store.WriteBases(120, 300);
  // An exclusive holder can only take the file while no one has it open.
  test::CloseKeptConnection();
  {
    std::unique_ptr<LockHolder> lock;
    if (GetParam().otherProcess) {
      lock = std::make_unique<ProcessLock>(path, GetParam().exclusiveMode);
    } else {
      lock = std::make_unique<ConnectionLock>(path, GetParam().exclusiveMode);
    }
    BaseAmounts bases{};
    EXPECT_EQ(ErrorOf([&] { bases = store.ReadBases(); }), GetParam().readError);
    if (GetParam().readError.empty()) {
      EXPECT_EQ(bases.divorceBase, 120);
      EXPECT_EQ(bases.personalityBase, 300);
      EXPECT_EQ(store.EnsureBases(),
                test::kCp936Divorce + "120" + test::kCp936YuanPersonality + "300" + test::kCp936Yuan);
    } else {
      EXPECT_EQ(ErrorOf([&] { store.EnsureBases(); }), kEnsureFails);
    }
    EXPECT_EQ(ErrorOf([&] { store.WriteBases(60, 110); }), kWriteFails);
    lock->Release();
  }
  const BaseAmounts bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 120);
  EXPECT_EQ(bases.personalityBase, 300);
  store.WriteBases(60, 110);
  EXPECT_EQ(store.ReadBases().divorceBase, 60);
  EXPECT_EQ(test::IntegrityCheck(path), "ok");
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedStoreTest, ::testing::ValuesIn(kLocks), test::RowName());

// Another copy holds the store past one busy timeout while this one starts:
// a store that cannot be read is no first run. The start fails at its first
// look and writes nothing, even though the lock is gone by the time a second
// look could be made.
TEST(LockedStoreAtStart, IsNeverTakenForAFirstRun) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  BaseAmountStore(path).WriteBases(120, 300);
  test::CloseKeptConnection();
  ProcessLock lock(path, true);
  const test::FirstStartPauseScope pause([&](bases::FirstStartPoint point) {
    if (point == bases::FirstStartPoint::LookedWithoutLock) lock.Release();
  });

  Text caption;
  EXPECT_EQ(ErrorOf([&] { caption = BaseAmountStore(path, 100ms).EnsureBases(); }), kEnsureFails);
  EXPECT_EQ(caption, "");
  lock.Release();
  const BaseAmounts bases = BaseAmountStore(path).ReadBases();
  EXPECT_EQ(bases.divorceBase, 120);
  EXPECT_EQ(bases.personalityBase, 300);
}

// Restores the process's umask at the end of the test.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t previous_;
};

TEST(StoreModes, FoldersAre0755AndTheFile0644WhateverTheUmask) {
  test::TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0700), 0);
  const std::string path = folder / "lib/zorvalin/registry.sqlite3";
  {
    const UmaskScope umask(077);
    EXPECT_EQ(BaseAmountStore(path).EnsureBases(), test::kCp936FirstRun);
    // The log files SQLite keeps beside the store while it is open: made
    // under the same umask, they take the store's mode.
    EXPECT_EQ(BaseAmountStore(path).ReadBases().divorceBase, 50);
  }
  EXPECT_EQ(test::ModeOf(folder / "lib"), 0755u);
  EXPECT_EQ(test::ModeOf(folder / "lib/zorvalin"), 0755u);
  EXPECT_EQ(test::ModeOf(path), 0644u);
  ASSERT_TRUE(test::Exists(path + "-wal"));
  EXPECT_EQ(test::ModeOf(path + "-wal"), 0644u);
  EXPECT_EQ(test::ModeOf(path + "-shm"), 0644u);
  EXPECT_EQ(test::ModeOf(folder.Path()), 0700u) << "an existing folder was changed";
  // Made in write-ahead log mode: the file format bytes 18 and 19 say 2.
  const std::string header = test::ReadFileBytes(path).substr(0, 100);
  EXPECT_EQ(header.substr(18, 2), std::string("\x02\x02", 2));
  // Marked as the store: its application id, big-endian at offset 68.
  EXPECT_EQ(header.substr(68, 4), "Zorv");
}

// An empty file, as an administrator may prepare with the rights the store
// is to have, is made the store at the first start.
TEST(StoreModes, AnEmptyFileBecomesTheStoreAndKeepsItsMode) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  test::WriteFileBytes(path, "");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  EXPECT_EQ(BaseAmountStore(path).EnsureBases(), test::kCp936FirstRun);
  const BaseAmounts bases = BaseAmountStore(path).ReadBases();
  EXPECT_EQ(bases.divorceBase, 50);
  EXPECT_EQ(bases.personalityBase, 100);
  EXPECT_EQ(test::ModeOf(path), 0600u);
}

TEST(StoreModes, AnExistingFileKeepsItsMode) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  BaseAmountStore(path).WriteBases(120, 300);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  BaseAmountStore(path).WriteBases(121, 301);
  EXPECT_EQ(test::ModeOf(path), 0600u);
}

}  // namespace
}  // namespace zorvalin
