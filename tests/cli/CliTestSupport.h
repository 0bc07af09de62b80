#pragma once
// Running zorvalin-cli in-process against a store of the test's own
// (CliInProcess.h), and the store states the tests start from.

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
};

// Makes the store at path (inside an existing folder) in that state.
void MakeStore(const std::string& path, StoreState state);

// What a command could have changed: "<no file>", or every key and value,
// the file's bytes and the names of the files beside it.
std::string StoreSnapshot(const std::string& path);

}  // namespace zorvalin::test
