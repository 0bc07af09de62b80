#pragma once
// Where zorvalin-cli finds the settings store.

#include <string>

namespace zorvalin::cli {

// The one place that chooses the store's path: the program's own store, as
// this build was configured.
std::string CliStorePath();

}  // namespace zorvalin::cli
