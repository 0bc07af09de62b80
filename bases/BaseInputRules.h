#pragma once
// The base amount dialog's rules for typed figures: present, written as an
// integer, and within the range the measures allow (divorce 50 to 300 yuan,
// personality rights 100 to 500, bounds included). Texts are code page 936.

#include <cstdint>

#include "bases/BaseAmounts.h"
#include "text/Text.h"

namespace zorvalin {

enum class BaseKind { Divorce, Personality };

enum class BaseInputVerdict {
  Accepted,
  Blank,              // empty or only spaces and control bytes: the dialog says nothing
  NotAnInteger,       // "出错，请确认输入的是小写数字。操作被退回。"
  DivorceOutOfRange,  // "离婚案件收费基数设定高于或低于法定数，操作被退回。"
  PersonalityOutOfRange,  // "人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。"
};

struct BaseInputCheck {
  BaseInputVerdict verdict;
  BaseAmounts bases;  // the parsed figures, when accepted
};

// Both figures, in the dialog's order: the blank tests (divorce first), the
// parses of the untrimmed texts, then the divorce range, then the
// personality range. The first that fails gives the verdict.
BaseInputCheck CheckBaseInput(const Text& divorceText, const Text& personalityText);

struct OneBaseCheck {
  BaseInputVerdict verdict;
  std::int32_t base;  // the parsed figure, when accepted
};

// One figure alone, with the same tests in the same order.
OneBaseCheck CheckOneBaseInput(BaseKind kind, const Text& text);

// The dialog's message for a verdict; empty for Accepted and Blank.
const Text& BaseInputMessage(BaseInputVerdict verdict);

}  // namespace zorvalin
