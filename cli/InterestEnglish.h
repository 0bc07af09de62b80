#pragma once
// The English halves of the interest command's messages: why a computation
// was refused, and each caveat of a result (the Chinese halves come from
// interest/InterestTexts.h).

#include <string>

#include "interest/InterestResult.h"

namespace zorvalin::cli {

std::string EnglishOfRefusal(const InterestRefusal& refusal);
std::string EnglishOfCaveat(const InterestCaveat& caveat, const InterestResult& result);

}  // namespace zorvalin::cli
