#include "ui/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ui/CalendarDay.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// Counts what the box holds in code page 936 bytes, as the program always has:
// a Chinese character takes two of the eleven places.
class ByteLengthValidator : public QValidator {
 public:
  ByteLengthValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int&) const override {
    return static_cast<int>(FromQString(input).size()) <= maxBytes_ ? Acceptable : Invalid;
  }

 private:
  int maxBytes_;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetMaxBytes(int maxBytes) {
  setValidator(maxBytes > 0 ? new ByteLengthValidator(maxBytes, this) : nullptr);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Q_EMIT keyPressed(QChar(u'\r'));
  } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
    Q_EMIT keyPressed(event->text().at(0));
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Qt selects only on Tab; an auto-selecting edit selects its whole text
  // however the focus comes (a dialog opening, a focus set by the program),
  // so a figure typed at once replaces the one shown. A click places the
  // cursor instead.
  const Qt::FocusReason reason = event->reason();
  if (!autoSelect_) {
    deselect();
  } else if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
    selectAll();
  }
}

namespace {

// The design's lists are narrow (76 pixels for four characters of 13
// pixels); the platform's lists spend little on margins, and so does this.
class NarrowListStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) rect.adjust(-3, 0, 4, 0);
    return rect;
  }
};

QStyle* NarrowList() {
  static NarrowListStyle* style = [] {
    auto* made = new NarrowListStyle;
    made->setParent(qApp);  // released with the application
    return made;
  }();
  return style;
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setStyle(NarrowList());
  // The wheel goes to the focused control, as on the platform the program
  // was made for: it neither focuses a list nor turns an unfocused one.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (!dropDownOpen_) Q_EMIT changedInPlace();
  });
}

void TComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // on to the page under the list
    return;
  }
  QComboBox::wheelEvent(event);
}

void TComboBox::showPopup() {
  dropDownOpen_ = true;
  QComboBox::showPopup();
}

void TComboBox::hidePopup() {
  // Qt also calls this when the list itself is hidden (its page is turned
  // away, the window closes) with no drop-down open: that is no close-up.
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  if (!wasOpen) return;
  // Qt closes the drop-down before it applies the item picked in it; the
  // close-up is reported once the pick has landed, as the platform's own
  // lists do.
  QMetaObject::invokeMethod(
      this,
      [this] {
        dropDownOpen_ = false;
        Q_EMIT closeUp();
      },
      Qt::QueuedConnection);
}

TDateEdit::TDateEdit(QWidget* parent) : QDateEdit(parent) { lineEdit()->installEventFilter(this); }

QString ImpossibleDayText(const QString& typed) {
  const QStringList parts = typed.split(u'-');
  return Ui("“") + typed + Ui("”：") + parts.value(0) + Ui("年") + QString::number(parts.value(1).toInt()) +
         Ui("月没有") + QString::number(parts.value(2).toInt()) + Ui("日，日期未改动");
}

QValidator::State TDateEdit::validate(QString& input, int& pos) const {
  // Every part written out, and yet no such day: Qt would take the last day
  // of the month instead.
  static const QRegularExpression written(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  if (written.match(input).hasMatch() && !QDate::fromString(input, displayFormat()).isValid()) {
    const QString typed = input;
    QMetaObject::invokeMethod(
        const_cast<TDateEdit*>(this),
        [box = const_cast<TDateEdit*>(this), typed] { Q_EMIT box->impossibleDayTyped(typed); },
        Qt::QueuedConnection);
    return QValidator::Invalid;
  }
  return QDateEdit::validate(input, pos);
}

bool TDateEdit::eventFilter(QObject* watched, QEvent* event) {
  // The click has placed the cursor, which chose the current part.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
    const bool handled = QDateEdit::eventFilter(watched, event);
    setSelectedSection(currentSection());
    return handled;
  }
  return QDateEdit::eventFilter(watched, event);
}

TSpeedButton::TSpeedButton(QWidget* parent, bool flat) : QToolButton(parent) {
  setAutoRaise(flat);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  Q_EMIT mouseEntered();
}

void TSpeedButton::leaveEvent(QEvent* event) {
  QToolButton::leaveEvent(event);
  Q_EMIT mouseLeft();
}

TFittingButton::TFittingButton(QWidget* parent) : TSpeedButton(parent, /*flat=*/true) {}

namespace {

// The smallest size a caption is drawn in, in pixels: still legible.
constexpr int kSmallestCaptionPixels = 9;

// Two lines of a caption stand this far apart, in ems: the ideographs fill
// the em, so the font's own spacing (about 1.45 em for the CJK faces) would
// waste the button's height.
constexpr double kLineSpacingEms = 1.12;

int LineHeight(int pixels) { return static_cast<int>(std::ceil(pixels * kLineSpacingEms)); }

// The caption broken where its two halves are most nearly equal in width.
QStringList Halves(const QString& caption, const QFontMetrics& metrics) {
  int best = 1;
  int bestWidest = std::numeric_limits<int>::max();
  for (int at = 1; at < caption.size(); ++at) {
    if (caption.at(at).isLowSurrogate()) continue;
    const int widest =
        std::max(metrics.horizontalAdvance(caption.left(at)), metrics.horizontalAdvance(caption.mid(at)));
    if (widest < bestWidest) {
      bestWidest = widest;
      best = at;
    }
  }
  return {caption.left(best), caption.mid(best)};
}

int Widest(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

QRect TFittingButton::CaptionRoom() const { return rect().adjusted(3, 1, -3, -1); }

TFittingButton::CaptionFit TFittingButton::FitCaption() const {
  const QRect room = CaptionRoom();
  QFont font = this->font();
  // From the button's own size down: the first that fits on one line, or on
  // two when that is larger than the one line allows.
  for (int pixels = font.pixelSize(); pixels >= kSmallestCaptionPixels; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const QStringList one = {text()};
    if (metrics.horizontalAdvance(text()) <= room.width() && metrics.height() <= room.height()) {
      return {font, one, metrics.height()};
    }
    if (text().size() > 1 && 2 * LineHeight(pixels) <= room.height()) {
      const QStringList two = Halves(text(), metrics);
      if (Widest(two, metrics) <= room.width()) return {font, two, LineHeight(pixels)};
    }
  }
  font.setPixelSize(kSmallestCaptionPixels);
  const QFontMetrics metrics(font);
  return {font, Halves(text(), metrics), LineHeight(kSmallestCaptionPixels)};
}

void TFittingButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (text().isEmpty()) return;
  const CaptionFit fit = FitCaption();
  painter.setFont(fit.font);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  const QRect room = CaptionRoom();
  const QFontMetrics metrics(fit.font);
  const int height = fit.lineHeight * static_cast<int>(fit.lines.size());
  int top = room.top() + (room.height() - height) / 2;
  for (const QString& line : fit.lines) {
    const QRect band(room.left(), top, room.width(), fit.lineHeight);
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, line);
    top += fit.lineHeight;
  }
}

TImage::TImage(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Q_EMIT clicked();
  }
}

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setDateRange(FirstShownDay(), LastShownDay());
}

void TMonthCalendar::SetDate(QDate day) {
  if (!day.isValid() || day < minimumDate() || day > maximumDate()) {
    throw std::out_of_range("The calendar cannot show this day");
  }
  setSelectedDate(day);
  setCurrentPage(day.year(), day.month());
}

}  // namespace zorvalin
