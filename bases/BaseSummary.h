#pragma once
// The settings button's caption: the base amounts in use. Code page 936.

#include "bases/BaseAmounts.h"
#include "text/Text.h"

namespace zorvalin {

// "离婚" + divorce text + "元 人格权" + personality text + "元".
Text BaseSummaryText(const Text& divorceText, const Text& personalityText);
// The same for stored amounts, as whole numbers.
Text BaseSummaryText(const BaseAmounts& bases);

// "离婚50元 人格侵权100元", shown after the defaults have been written.
const Text& FirstRunText();

}  // namespace zorvalin
