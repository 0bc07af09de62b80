#include "ui/DeadlineLine.h"

#include "dates/HolidayCalendar.h"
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

TDeadlineLine::TDeadlineLine(QWidget* page) : QLabel(page) {
  setObjectName(QStringLiteral("LabelDeadline"));
  setFont(DesignFont(Face::Song, 15));
  SetTextColour(this, kBlack);
  setAlignment(Qt::AlignCenter);
  setToolTip(ToQString(DeadlineRuleText()));
  Place(this, kLeft, kTop, kWidth, kHeight);
}

void TDeadlineLine::Show(const Text& line) {
  setText(ToQString(line));
  FitWidth();
}

void TDeadlineLine::FitWidth() {
  setFont(DesignFont(Face::Song, 15));  // the last line's narrowing undone
  FitCaptionWidth(this, kNarrowestStretch);
}

}  // namespace zorvalin
