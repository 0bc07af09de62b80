#include "ui/DeadlineLine.h"

#include <utility>

#include "ui/Design.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// The strip between the month calendar's bottom edge (98 + 154) and the
// page's lower border, nearly the page's whole width.
constexpr int kLeft = 4;
constexpr int kTop = 252;
constexpr int kWidth = 475;
constexpr int kHeight = 16;

// Below this the characters are too narrow to read at a glance.
constexpr int kNarrowestStretch = 60;

}  // namespace

TDeadlineLine::TDeadlineLine(QWidget* page, std::shared_ptr<const HolidayCalendar> holidays)
    : QLabel(page), holidays_(std::move(holidays)) {
  setObjectName(QStringLiteral("LabelDeadline"));
  setFont(DesignFont(Face::Song, 15));
  SetTextColour(this, kBlack);
  setAlignment(Qt::AlignCenter);
  setToolTip(ToQString(DeadlineRuleText()));
  Place(this, kLeft, kTop, kWidth, kHeight);
}

void TDeadlineLine::ShowFor(Date lastDay) {
  try {
    setText(ToQString(holidays_->DeadlineLineText(lastDay)));
  } catch (const DateRangeError&) {
    // No working day follows within the days the program supports: there is
    // no day to name, and the page's other results stand as they are.
    clear();
  }
  FitWidth();
}

void TDeadlineLine::FitWidth() {
  setFont(DesignFont(Face::Song, 15));  // the last line's narrowing undone
  FitCaptionWidth(this, kNarrowestStretch);
}

}  // namespace zorvalin
