#pragma once
// zorvalin-cli interest --json: the request and its result as one JSON
// object on a line, amounts as decimal texts exact to the fen.

#include <string>
#include <string_view>
#include <vector>

#include "cli/OutputText.h"
#include "interest/InterestRequest.h"
#include "interest/InterestResult.h"

namespace zorvalin::cli {

std::string InterestJson(const InterestRequest& request, const InterestResult& result,
                         std::string_view amount, const std::vector<std::string>& caveats, Utf8Writer& utf8);

}  // namespace zorvalin::cli
