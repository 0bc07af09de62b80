/*
 * Builds the widgets of the pages at fixed pixel positions and gives them their fonts, colours and
 * sizes. The factories create a widget under the given parent, which owns and deletes it, so the
 * returned pointers are only for access. They share a few helpers: DesignFont for faces,
 * SetTextColour and SetBackground for palettes, Place for geometry. Caption fitting measures a
 * text against a widget's current width, so it comes after placing and after the text is set.
 */
#include "ui/Design.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include "fees/TypedAmount.h"
#include "ui/Controls.h"
#include "ui/TextBridge.h"

namespace zorvalin {

// The height is set in pixels, not points, so it doesn't grow with the screen's dpi and the text
// keeps its proportion to the pixel positions of Place.
QFont DesignFont(Face face, int pixelHeight, Weight weight) {
  QFont font(face == Face::Song ? QStringLiteral("宋体") : QStringLiteral("黑体"));
  font.setPixelSize(pixelHeight);
  font.setBold(weight == Weight::Bold);
  return font;
}

// The faces of the Chinese font packages the Debian package accepts (Noto CJK, WenQuanYi Micro
// Hei, WenQuanYi Zen Hei, AR PL UMing), first those of the design's style; the first installed
// one stands in.
void InstallFontSubstitutions() {
  // The keys must be exactly the family names DesignFont asks for; Qt turns to the substitutes
  // only when that family itself isn't found.
  QFont::insertSubstitutions(
      QStringLiteral("宋体"),
      {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
       QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")});
  QFont::insertSubstitutions(
      QStringLiteral("黑体"),
      {QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
       QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")});
}

// Read at the moment of the call: a widget coloured with it keeps that colour if the platform's
// palette changes later.
QColor TooltipBackground() { return QToolTip::palette().color(QPalette::ToolTipBase); }

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // A disabled control keeps the platform's disabled text colour.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // Labels draw with WindowText, edits with Text and buttons with ButtonText; setting all three
    // lets one function serve every kind of control here.
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Without a colour group, setColor covers the disabled state too, unlike SetTextColour. Starting
  // from the widget's own palette keeps a text colour set before.
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Button, colour);
  widget->setPalette(palette);
  // Plain widgets such as labels don't paint their background unless this is on.
  widget->setAutoFillBackground(true);
}

void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
}

namespace {

// The widest of the caption's lines.
int CaptionWidth(const QFont& font, const QString& caption) {
  const QFontMetrics metrics(font);
  int widest = 0;
  // Each line is measured alone, because horizontalAdvance would add up the whole caption as if it
  // were a single line.
  for (const QString& line : caption.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The face narrowed until the caption fits the room, never below narrowestStretch (percent).
QFont NarrowedToFit(QFont font, const QString& caption, int room, int narrowestStretch) {
  const int natural = CaptionWidth(font, caption);
  // The unchanged font lets the callers see that nothing has to be set.
  if (natural <= room) return font;
  // Glyph advances round to whole pixels, so the first guess may still be a
  // little too wide.
  int stretch = std::max(narrowestStretch, room * QFont::Unstretched / natural);
  font.setStretch(stretch);
  while (stretch > narrowestStretch && CaptionWidth(font, caption) > room) font.setStretch(--stretch);
  return font;
}

}  // namespace

// The narrowing stays in the label's font, and setStretch replaces a stretch instead of
// multiplying it. A label whose text changes therefore gets its DesignFont back before the next
// call, as TDeadlineLine::FitWidth does; otherwise a short text would stay condensed.
void FitCaptionWidth(QLabel* label, int narrowestStretch) {
  const QFont fitted = NarrowedToFit(label->font(), label->text(), label->width(), narrowestStretch);
  if (fitted != label->font()) label->setFont(fitted);
}

void FitButtonCaption(QToolButton* button, int narrowestStretch) {
  // A tool button draws its caption 3 px in from either side.
  const int room = button->width() - 6;
  const QFont fitted = NarrowedToFit(button->font(), button->text(), room, narrowestStretch);
  if (fitted != button->font()) button->setFont(fitted);
}

void SetLinePitch(QTextEdit* edit, qreal pixels) {
  QTextBlockFormat pitch;
  pitch.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
  QTextCursor all(edit->document());
  all.select(QTextCursor::Document);
  // Merging changes only the line height and leaves the paragraphs' other formatting alone. It
  // reaches the paragraphs present now, so TDatePage puts its help text in first.
  all.mergeBlockFormat(pitch);
}

QFrame* NewPagePanel(QWidget* page, const char* name) {
  // The layout keeps the panel as large as the page when the page is resized. The page must not
  // have a layout already, since Qt refuses a second one.
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(page);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  // Drawn in the button face itself: the tab control's own page area is
  // lighter, and the controls that blend into the page take the button face.
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ButtonFace());
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  layout->addWidget(panel);
  return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption, const QFont& font,
                 const QColor& colour, int left, int top, int width, int height) {
  auto* label = new QLabel(Ui(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  SetTextColour(label, colour);
  // With a width of 0 the height is ignored as well. The font is set before this point because
  // adjustSize measures with it; a caller that changes the caption later has to call adjustSize
  // again, as TDatePage does with Label13.
  if (width > 0) {
    Place(label, left, top, width, height);
  } else {
    label->move(left, top);
    label->adjustSize();
  }
  return label;
}

// Create it before the controls it surrounds: later siblings are stacked above earlier ones, so a
// bevel made last would cover them and take their mouse events.
QFrame* NewBevel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Place(bevel, left, top, width, height);
  return bevel;
}

TSpeedButton* NewSpeedButton(QWidget* parent, const char* name, const char* caption, const QFont& font,
                             const QColor& colour, bool flat, int left, int top, int width, int height) {
  auto* button = new TSpeedButton(parent, flat);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(Ui(caption));
  button->setFont(font);
  SetTextColour(button, colour);
  Place(button, left, top, width, height);
  return button;
}

QString ResultButtonHint() { return Ui("点击此处，自动复制计算结果"); }

TFittingButton* NewResultButton(QWidget* parent, const char* name, const QFont& font, int left, int top,
                                int width, int height) {
  auto* button = new TFittingButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(font);
  SetTextColour(button, kBlack);
  Place(button, left, top, width, height);
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(ResultButtonHint());
  return button;
}

TImage* NewPicture(QWidget* parent, const char* name, const char* resource) {
  auto* picture = new TImage(parent);
  picture->setObjectName(QString::fromLatin1(name));
  // A resource that can't be loaded gives a null pixmap without an error. The picture isn't sized
  // here; the caller places it.
  picture->setPixmap(QPixmap(QString::fromLatin1(resource)));
  return picture;
}

TEdit* NewAmountBox(QWidget* parent, const char* name, int left, int top, int width) {
  auto* box = new TEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->SetMaxBytes(static_cast<int>(kAmountBoxMaxBytes));
  box->SetAutoSelect(false);
  box->setFont(DesignFont(Face::Song, 17, Weight::Bold));
  Place(box, left, top, width, 25);
  return box;
}

QPushButton* NewTriggerButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                              int width, int height) {
  auto* button = new QPushButton(Ui(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  Place(button, left, top, width, height);
  // An explicit hide keeps the button hidden when its parent is shown.
  button->hide();
  return button;
}

TImage* NewCalculatorIcon(QWidget* parent, const char* name, int left, int top) {
  TImage* icon = NewPicture(parent, name, ":/pictures/calculator.png");
  icon->setCursor(Qt::PointingHandCursor);
  icon->setToolTip(Ui("打开计算器"));
  Place(icon, left, top, 34, 36);
  return icon;
}

TComboBox* NewOptionList(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                         int left, int top, int width, int height) {
  QStringList texts;
  for (const char* item : items) texts.append(Ui(item));
  // Only converts the captions; the overload for QStringList does the building, and callers with
  // computed items use it directly.
  return NewOptionList(parent, name, texts, left, top, width, height);
}

TComboBox* NewOptionList(QWidget* parent, const char* name, const QStringList& items, int left, int top,
                         int width, int height) {
  auto* list = new TComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  // Nothing is connected to the new list yet, so this runs no page handler. TDatePage relies on
  // the index: it casts it to PeriodUnit, and treats 0 in the period list as no period chosen.
  list->setCurrentIndex(0);
  list->setFont(DesignFont(Face::Song, 13));
  SetTextColour(list, kBlack);
  SetBackground(list, TooltipBackground());
  Place(list, left, top, width, height);
  return list;
}

}  // namespace zorvalin
