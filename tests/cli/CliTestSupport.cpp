/*
 * Puts a store file into a known starting state, records what a command could have changed about
 * it, and locks it for as long as a test needs. MakeStore closes the kept connection after
 * writing, while StoreSnapshot and StoreHold close it before they touch the file, so no step works
 * beside a connection left open by the one before.
 */
#include "tests/cli/CliTestSupport.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin::test {

void MakeStore(const std::string& path, StoreState state) {
  switch (state) {
    case StoreState::None:
      return;
    case StoreState::Defaults:
      BaseAmountStore(path).WriteBases(50, 100);
      break;
    case StoreState::Court:
      BaseAmountStore(path).WriteBases(120, 300);
      break;
    // The braces end registry's life here, before CloseKeptConnection runs below.
    case StoreState::WithoutTheKey: {
      RegistryAccessor registry(path);
      registry.CreateKey("\\Software\\Other");
      break;
    }
    case StoreState::LihunAsText:
      BaseAmountStore(path).WriteBases(120, 300);
      // Runs after WriteBases, so the text takes the place of a valid lihun in an otherwise
      // complete store.
      PutRawValue(path, kKeyPath, "lihun", "text", "120");
      break;
    case StoreState::NotAStore:
      WriteFileBytes(path, std::string(4096, 'x'));
      break;
    case StoreState::OtherDatabase:
      RunRawSql(path, "CREATE TABLE notes(text); INSERT INTO notes VALUES('x')");
      break;
    // Only the contents are made here; the lock itself comes from a StoreHold that the test
    // creates afterwards.
    case StoreState::Held:
      BaseAmountStore(path).WriteBases(120, 300);
      break;
  }
  CloseKeptConnection();
}

std::string StoreSnapshot(const std::string& path) {
  CloseKeptConnection();
  if (!Exists(path)) return "<no file>";
  // The rows, the file's bytes and the files beside it.
  std::string snapshot;
  try {
    snapshot = DumpStore(path);
  } catch (const std::runtime_error&) {
    snapshot = "<not a store>";
  }
  // The raw bytes show a rewrite even where the dumped rows stay equal.
  snapshot += ReadFileBytes(path);
  for (const std::string& entry : FolderEntries(std::filesystem::path(path).parent_path().string())) {
    snapshot += "\n" + entry;
  }
  return snapshot;
}

StoreHold::StoreHold(const std::string& path) {
  // An exclusive holder can only take the file while no one has it open.
  CloseKeptConnection();
  sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  // sqlite3_exec stops at the first statement that fails, so one result covers all three. The
  // UPDATE sets a name to itself, which makes it a real write without new content.
  const int taken = sqlite3_exec(db_,
                                 "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                 " UPDATE reg_keys SET name = name WHERE id = 1",
                                 nullptr, nullptr, nullptr);
  EXPECT_EQ(taken, SQLITE_OK) << sqlite3_errmsg(db_);
}

StoreHold::~StoreHold() {
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
}

}  // namespace zorvalin::test
