/*
 * Builds the caption that shows both base amounts by joining fixed words around two figures. The
 * overload for stored amounts turns its integers into texts and passes them to the text overload,
 * so the wording is put together in one place.
 */
#include "bases/BaseSummary.h"

#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

// The summary's fixed parts, converted to code page 936 once.
struct SummaryWords {
  Text divorce = Cp936FromUtf8("离婚");
  Text personality = Cp936FromUtf8("元 人格权");
  Text yuan = Cp936FromUtf8("元");
};

const SummaryWords& Words() {
  static const SummaryWords words;
  return words;
}

}  // namespace

Text BaseSummaryText(const BaseAmounts& bases) {
  return BaseSummaryText(IntegerText(bases.divorceBase), IntegerText(bases.personalityBase));
}

Text BaseSummaryText(const Text& divorceText, const Text& personalityText) {
  const SummaryWords& words = Words();
  Text text;
  // Sums the five parts appended below; a part added there belongs in this sum too.
  text.reserve(words.divorce.size() + divorceText.size() + words.personality.size() + personalityText.size() +
               words.yuan.size());
  text += words.divorce;
  text += divorceText;
  text += words.personality;
  text += personalityText;
  text += words.yuan;
  return text;
}

const Text& FirstRunText() {
  static const Text text = Cp936FromUtf8("离婚50元 人格侵权100元");
  return text;
}

}  // namespace zorvalin
