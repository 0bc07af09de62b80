#include "ui/OtherFeeKindList.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "fees/OtherFeeKinds.h"
#include "ui/Design.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

constexpr int kMargin = 6;         // left of the citations, right of the figures
constexpr int kColumnGap = 8;      // the least room between two texts of a row
constexpr int kLinePitch = 17;     // a line of a row
constexpr int kHeadingPitch = 21;  // a heading and the room under it
constexpr int kGroupGap = 5;       // between the last row of a group and the next heading

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text) + 1;
}

QLabel* ListLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& colour, int left, int top, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetTextColour(label, colour);
  Place(label, left, top, TextWidth(font, text), kLinePitch);
  return label;
}

}  // namespace

OtherFeeKindList::OtherFeeKindList(QWidget* parent, const char* name, int left, int top, int width,
                                   int height)
    : QScrollArea(parent) {
  setObjectName(QString::fromLatin1(name));
  setFrameStyle(QFrame::Box | QFrame::Sunken);  // framed as the fee pages' bevels
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always shown, so the rows know their width before the list is first laid out.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Place(this, left, top, width, height);

  const int rowsWidth =
      width - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  auto* rows = new QWidget;
  rows->setObjectName(QStringLiteral("OtherFeeRows"));

  const QFont headingFont = DesignFont(Face::Song, 13, Weight::Bold);
  const QFont rowFont = DesignFont(Face::Song, 12);
  const auto& groups = OtherFeeGroups();
  int citationWidth = 0;
  for (const OtherFeeGroup& group : groups) {
    for (const OtherFeeKind& kind : group.kinds) {
      citationWidth = std::max(citationWidth, TextWidth(rowFont, ToQString(kind.citation)));
    }
  }
  const int ruleLeft = kMargin + citationWidth + kColumnGap;

  int y = 4;
  int groupNumber = 0;
  int kindNumber = 0;
  for (const OtherFeeGroup& group : groups) {
    ++groupNumber;
    ListLabel(rows, QStringLiteral("LabelGroup%1").arg(groupNumber), ToQString(group.heading), headingFont,
              kNavy, kMargin, y, Qt::AlignLeft);
    y += kHeadingPitch;
    for (const OtherFeeKind& kind : group.kinds) {
      ++kindNumber;
      const QString number = QString::number(kindNumber);
      ListLabel(rows, QStringLiteral("LabelCitation") + number, ToQString(kind.citation), rowFont, kNavy,
                kMargin, y, Qt::AlignLeft);
      const QLabel* rule = ListLabel(rows, QStringLiteral("LabelRule") + number, ToQString(kind.rule),
                                     rowFont, kBlack, ruleLeft, y, Qt::AlignLeft);
      const QString figure = ToQString(kind.figureText);
      const int figureLeft = rowsWidth - kMargin - TextWidth(rowFont, figure);
      // A figure that would run into its rule goes on a line of its own.
      if (rule->geometry().right() + kColumnGap > figureLeft) y += kLinePitch;
      ListLabel(rows, QStringLiteral("LabelFigure") + number, figure, rowFont, kBlack, figureLeft, y,
                Qt::AlignRight);
      y += kLinePitch;
    }
    y += kGroupGap;
  }
  rows->resize(rowsWidth, y);
  setWidget(rows);
  verticalScrollBar()->setSingleStep(kLinePitch);
}

}  // namespace zorvalin
