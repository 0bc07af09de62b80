/*
 * Hands on the settings module's default store path unchanged.
 */
#include "cli/StorePath.h"

#include "settings/BaseAmountStore.h"

namespace zorvalin::cli {

std::string CliStorePath() { return DefaultStorePath(); }

}  // namespace zorvalin::cli
