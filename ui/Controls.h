#pragma once
// The few controls whose behaviour Qt's widgets lack: a byte-limited edit that
// reports key presses, a drop-down list that reports its close-up, a flat
// button that reports pointer enter and leave, a clickable picture, and a
// month calendar that refuses days it cannot show.

#include <QCalendarWidget>
#include <QComboBox>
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
  void hidePopup() override;

 Q_SIGNALS:
  // The drop-down has closed, after any item picked in it has been selected.
  void closeUp();

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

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
