#pragma once
// Where zorvalin-cli finds the settings stores.

#include "settings/StoreLocations.h"

namespace zorvalin::cli {

// The one place that chooses the stores: the program's own, as this build
// was configured, for the user running the command.
StoreLocations CliStoreLocations();

}  // namespace zorvalin::cli
