/*
 * Judges the figures typed for the base amounts and gives back either usable numbers or the reason
 * for refusing them. A text passes a blank test, a parse and a range test in turn, and the first
 * failure settles the verdict. The check of both figures and the check of one share the same
 * helpers, so they cannot drift apart on limits. BaseInputMessage then turns the verdict into the
 * words to show.
 */
#include "bases/BaseInputRules.h"

#include <optional>

#include "text/Cp936.h"
#include "text/NumberParse.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

bool IsBlank(const Text& text) { return Trim(text).empty(); }

// The figure as the dialog parses it: untrimmed, so leading spaces pass and
// trailing ones do not.
std::optional<std::int32_t> ParseFigure(const Text& text) {
  try {
    return ParseInteger(text.View());
  } catch (const ParseError&) {
    // A ParseError ends here as an empty optional, which callers turn into NotAnInteger; other
    // exceptions pass through.
    return std::nullopt;
  }
}

// The bounds themselves pass: for the divorce base 50 and 300 are accepted, 49 and 301 refused.
BaseInputVerdict RangeVerdict(BaseKind kind, std::int32_t base) {
  if (kind == BaseKind::Divorce) {
    return base < kDivorceBaseMin || base > kDivorceBaseMax ? BaseInputVerdict::DivorceOutOfRange
                                                            : BaseInputVerdict::Accepted;
  }
  return base < kPersonalityBaseMin || base > kPersonalityBaseMax ? BaseInputVerdict::PersonalityOutOfRange
                                                                  : BaseInputVerdict::Accepted;
}

}  // namespace

BaseInputCheck CheckBaseInput(const Text& divorceText, const Text& personalityText) {
  BaseInputCheck check{BaseInputVerdict::Blank, {}};
  if (IsBlank(divorceText) || IsBlank(personalityText)) return check;
  const std::optional<std::int32_t> divorceBase = ParseFigure(divorceText);
  const std::optional<std::int32_t> personalityBase =
      divorceBase ? ParseFigure(personalityText) : std::nullopt;
  if (!divorceBase || !personalityBase) {
    check.verdict = BaseInputVerdict::NotAnInteger;
    return check;
  }
  check.verdict = RangeVerdict(BaseKind::Divorce, *divorceBase);
  // The personality range is tested only once the divorce range has passed, so 40 with 600 gives
  // DivorceOutOfRange.
  if (check.verdict == BaseInputVerdict::Accepted) {
    check.verdict = RangeVerdict(BaseKind::Personality, *personalityBase);
  }
  // On the other paths bases keeps its initial zeros, so read it only after checking the verdict.
  if (check.verdict == BaseInputVerdict::Accepted) check.bases = {*divorceBase, *personalityBase};
  return check;
}

OneBaseCheck CheckOneBaseInput(BaseKind kind, const Text& text) {
  if (IsBlank(text)) return {BaseInputVerdict::Blank, 0};
  const std::optional<std::int32_t> base = ParseFigure(text);
  if (!base) return {BaseInputVerdict::NotAnInteger, 0};
  const BaseInputVerdict verdict = RangeVerdict(kind, *base);
  return {verdict, verdict == BaseInputVerdict::Accepted ? *base : 0};
}

const Text& BaseInputMessage(BaseInputVerdict verdict) {
  // Function-local statics outlive the call, which keeps the returned reference valid.
  static const Text none;
  static const Text notAnInteger = Cp936FromUtf8("出错，请确认输入的是小写数字。操作被退回。");
  static const Text divorce = Cp936FromUtf8("离婚案件收费基数设定高于或低于法定数，操作被退回。");
  // The dialog's own words, stray 停 included.
  static const Text personality = Cp936FromUtf8("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");
  switch (verdict) {
    case BaseInputVerdict::NotAnInteger:
      return notAnInteger;
    case BaseInputVerdict::DivorceOutOfRange:
      return divorce;
    case BaseInputVerdict::PersonalityOutOfRange:
      return personality;
    case BaseInputVerdict::Accepted:
    case BaseInputVerdict::Blank:
      break;
  }
  return none;
}

}  // namespace zorvalin
