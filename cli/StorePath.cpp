#include "cli/StorePath.h"

namespace zorvalin::cli {

StoreLocations CliStoreLocations() { return InstalledStoreLocations(); }

}  // namespace zorvalin::cli
