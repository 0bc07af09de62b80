#pragma once
// The few controls whose behaviour Qt's widgets lack: a byte-limited edit that
// reports key presses, a drop-down list that reports its close-up, a flat
// button that reports pointer enter and leave, a clickable picture, a date
// edit whose clicked part takes the digits typed next, and a month calendar
// that refuses days it cannot show, and a flat button whose caption shrinks
// to fit rather than being cut.

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zorvalin {

class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);

  // The most code page 936 bytes the user may type or paste; 0 for no limit.
  // A change that would exceed it is refused whole.
  void SetMaxBytes(int maxBytes);

  // Whether gaining the focus selects the whole text (the platform default).
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

 Q_SIGNALS:
  // A character key, before the edit takes it: '\r' for Enter.
  void keyPressed(QChar key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool autoSelect_ = true;
};

class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent);
  void showPopup() override;
  void hidePopup() override;

 Q_SIGNALS:
  // The drop-down has closed, after any item picked in it has been selected.
  void closeUp();
  // The current item changed with no drop-down open: by the arrow keys or the
  // wheel on the focused list. (A pick in the drop-down reports closeUp only.)
  void changedInPlace();

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  // From the drop-down's opening until its close-up has been reported.
  bool dropDownOpen_ = false;
};

// A click selects the part of the date under the pointer (year, month or
// day), so that digits typed next replace it rather than being refused.
// A day that does not exist (2023-02-29) is refused as typed, not moved to
// the nearest one: the box keeps its day and reports the text.
class TDateEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit TDateEdit(QWidget* parent);

 Q_SIGNALS:
  void impossibleDayTyped(const QString& typed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;
};

// What a box says of such a day: "“2023-02-29”：2023年2月没有29日，日期未改动".
QString ImpossibleDayText(const QString& typed);

class TSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  // Flat buttons show their frame only under the pointer; raised ones always.
  TSpeedButton(QWidget* parent, bool flat);

 Q_SIGNALS:
  void mouseEntered();
  void mouseLeft();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// A flat button whose caption always shows whole: in its own font when that
// fits, else in the largest smaller size that fits on one line or, broken in
// the middle, on two. text() stays the caption as set.
class TFittingButton : public TSpeedButton {
  Q_OBJECT
 public:
  explicit TFittingButton(QWidget* parent);

  struct CaptionFit {
    QFont font;
    QStringList lines;  // joined, the whole caption
    int lineHeight = 0;
  };
  // How the caption is drawn at the button's present size.
  CaptionFit FitCaption() const;
  // The room the caption is drawn in.
  QRect CaptionRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TImage : public QLabel {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TMonthCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit TMonthCalendar(QWidget* parent);

  // Selects the day and shows its month; throws std::out_of_range for a day
  // outside the calendar's range.
  void SetDate(QDate day);
};

}  // namespace zorvalin
