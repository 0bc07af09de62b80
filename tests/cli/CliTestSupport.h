#pragma once
// Running zorvalin-cli in-process against a store of the test's own
// (CliInProcess.h), and the store states the tests start from.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/BaseAmountStore.h"
#include "tests/cli/CliInProcess.h"

namespace zorvalin::test {

enum class StoreState {
  None,           // no file, no folder
  Defaults,       // 50 and 100
  Court,          // 120 and 300
  WithoutTheKey,  // a store file holding another key only
  LihunAsText,    // lihun stored as a text value
  NotAStore,      // a file of other bytes
  OtherDatabase,  // another program's SQLite database
  Held,           // 120 and 300, for a run while another copy holds the store (StoreHold)
};

// Makes the store at path (inside an existing folder) in that state.
void MakeStore(const std::string& path, StoreState state);

// What a command could have changed: "<no file>", or every key and value
// (of a store), the file's bytes and the names of the files beside it.
std::string StoreSnapshot(const std::string& path);

// Another copy writing the store, in exclusive locking mode: every other
// connection is kept out of the file, past any busy timeout, until this goes
// out of scope (when nothing it did is kept).
class StoreHold {
 public:
  explicit StoreHold(const std::string& path);
  ~StoreHold();
  StoreHold(const StoreHold&) = delete;
  StoreHold& operator=(const StoreHold&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace zorvalin::test
