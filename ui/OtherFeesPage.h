#pragma once
// The other fees page (其他费用): every fee kind of Articles 13 and 14 that the
// two fee pages do not show, listed with its citation, rule and figure or
// range; and, for the two kinds computed from an amount (an intellectual-
// property case with an amount in dispute, a bankruptcy case), their fees of
// the typed amount, as figures or in Chinese numerals.
//
// It works as the application fee page does: every change of the amount box
// runs Edit8Change, which enables the option list and runs the computation
// Button3Click; a text that is no positive number empties the box, which runs
// the change handler again, nested. A click on a result copies its caption.

#include <functional>
#include <type_traits>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "text/Text.h"
#include "ui/Controls.h"
#include "ui/EventGuard.h"
#include "ui/Platform.h"

namespace zorvalin {

class OtherFeeKindList;

class OtherFeesPage : public QWidget {
  Q_OBJECT
 public:
  // How a result's caption reaches the clipboard: the main window's copy
  // through its hidden edit.
  using CopyCaption = std::function<void(const QAbstractButton*)>;

  OtherFeesPage(Platform& platform, CopyCaption copyCaption, QWidget* parent);

  // --- handlers
  void Edit8Change();
  void Edit8KeyPress(QChar key);
  void Button3Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton9MouseEnter();
  void SpeedButton9MouseLeave();
  void SpeedButton10MouseEnter();
  void SpeedButton10MouseLeave();

 private:
  // Connects a signal to a handler through the event guard.
  template <class Sender, class Signal, class Handler>
  void On(Sender* sender, Signal signal, Handler handler);

  // The program's own change of the box's text: runs Edit8Change at once, as
  // a nested run; an equal text changes nothing.
  void SetAmountText(const Text& text);

  Platform& platform_;
  CopyCaption copyCaption_;

  QFrame* Panel8 = nullptr;
  QLabel* Label35 = nullptr;  // 输入金额
  TEdit* Edit8 = nullptr;
  QLabel* Label36 = nullptr;  // 元
  QPushButton* Button3 = nullptr;
  QLabel* Label37 = nullptr;  // the amount in Chinese numerals
  QLabel* Label38 = nullptr;  // 选项
  TComboBox* ComboBox4 = nullptr;
  QFrame* Bevel4 = nullptr;
  QLabel* Label39 = nullptr;  // names the intellectual-property result
  QLabel* Label40 = nullptr;  // names the bankruptcy result
  TSpeedButton* SpeedButton9 = nullptr;
  TSpeedButton* SpeedButton10 = nullptr;
  OtherFeeKindList* ScrollBox1 = nullptr;
};

template <class Sender, class Signal, class Handler>
void OtherFeesPage::On(Sender* sender, Signal signal, Handler handler) {
  // Handlers take the signal's arguments only where they use them (a key).
  QObject::connect(sender, signal, this, [this, handler](auto&&... args) {
    RunGuarded(platform_, this, [&] {
      if constexpr (std::is_invocable_v<Handler, OtherFeesPage*, decltype(args)...>) {
        std::invoke(handler, this, args...);
      } else {
        std::invoke(handler, this);
      }
    });
  });
}

}  // namespace zorvalin
