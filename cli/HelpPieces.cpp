/*
 * Puts the base amounts' ranges and defaults and the data folders into a help text, so that the
 * help follows them when they change.
 */
#include "cli/HelpPieces.h"

#include <string_view>
#include <utility>

#include "bases/BaseAmounts.h"
#include "text/PlatformFiles.h"

namespace zorvalin::cli {

std::string Filled(std::string text) {
  const BaseAmounts defaults = DefaultBases();
  const std::pair<std::string_view, std::string> values[] = {
      {"{divorce-range}", std::to_string(kDivorceBaseMin) + "-" + std::to_string(kDivorceBaseMax)},
      {"{personality-range}",
       std::to_string(kPersonalityBaseMin) + "-" + std::to_string(kPersonalityBaseMax)},
      {"{divorce-default}", std::to_string(defaults.divorceBase)},
      {"{personality-default}", std::to_string(defaults.personalityBase)},
      {"{system-data-folder}", SystemDataFolderNamed()},
      {"{user-data-folder}", UserDataFolderNamed()}};
  for (const auto& [name, value] : values) {
    // Replaces every occurrence of the name. The search goes on after the inserted value, so a
    // value holding the name itself could not make it loop for ever.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
      text.replace(at, name.size(), value);
    }
  }
  return text;
}

}  // namespace zorvalin::cli
