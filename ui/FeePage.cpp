#include "ui/FeePage.h"

#include <exception>

#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "fees/FeeWorking.h"
#include "fees/TypedAmount.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {

TFeePage::TFeePage(QWidget* parent, Platform& platform, CopyText copyText, const char* pageName,
                   const char* panelName)
    : QWidget(parent), platform_(platform), copyText_(std::move(copyText)) {
  setObjectName(QString::fromLatin1(pageName));
  panel_ = NewPagePanel(this, panelName);
}

void TFeePage::UseAmountBox(TEdit* box, QLabel* amountText, std::initializer_list<TComboBox*> options) {
  amountBox_ = box;
  amountText_ = amountText;
  options_.assign(options.begin(), options.end());
  for (TComboBox* list : options)
    On(platform_, list, &TComboBox::changedInPlace, this, &TFeePage::OptionChange);
}

void TFeePage::OptionChange() {
  // The computation puts the focus in the amount box; a list turned by its
  // keys or the wheel keeps it, so that the next key or notch turns it again.
  QWidget* focused = window()->focusWidget();
  Compute();
  if (focused != nullptr) focused->setFocus();
}

void TFeePage::FocusAmountBox() { amountBox_->setFocus(); }

void TFeePage::Image4Click() { platform_.StartCalculator(); }

void TFeePage::AmountBoxChange() {
  const bool hasText = !amountBox_->text().isEmpty();
  for (QComboBox* list : options_) list->setEnabled(hasText);
  Compute();  // the hidden trigger button's click handler, run directly
}

void TFeePage::AmountBoxKeyPress(QChar key) {
  EmptyOnEnter(key, amountBox_, [this] { AmountBoxChange(); });
}

void TFeePage::ShowAmount(const std::function<void(double amount)>& showFees) {
  // A text that is no positive number is refused silently: the box is
  // emptied and the previous results stay. A text longer than the box takes
  // never gets here (its validator refuses it whole) and is refused alike.
  const TypedAmount typed = ReadTypedAmount(FromQString(amountBox_->text()));
  if (typed.verdict == AmountVerdict::Empty) return;
  if (typed.verdict == AmountVerdict::NotANumber || typed.verdict == AmountVerdict::TooLong) {
    // What the nested change throws reaches the running handler.
    SetEditText(amountBox_, Text(), [this] { AmountBoxChange(); });
    return;
  }
  try {
    if (typed.verdict == AmountVerdict::NotPositive) {
      SetEditText(amountBox_, Text(), [this] { AmountBoxChange(); });
      return;
    }
    amountText_->setText(ToQString(AmountToChineseText(typed.amount)));
    amountText_->adjustSize();
    showFees(typed.amount);
  } catch (const std::exception&) {
    SetEditText(amountBox_, Text(), [this] { AmountBoxChange(); });
  }
}

void TFeePage::ShowResult(QAbstractButton* button, const FeeWorking& fee, DisplayMode mode) {
  button->setText(ToQString(FeeText(Shown(fee), mode)));
  button->setToolTip(ToQString(WorkingText(fee)) + u'\n' + ResultButtonHint());
}

void TFeePage::CopyCaption(const QAbstractButton* button) { copyText_(button->text()); }

void TFeePage::Colour(std::initializer_list<QLabel*> labels, const QColor& colour) {
  for (QLabel* label : labels) SetTextColour(label, colour);
}

}  // namespace zorvalin
