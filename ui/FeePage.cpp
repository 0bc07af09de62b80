#include "ui/FeePage.h"

#include <exception>

#include "fees/AmountText.h"
#include "text/NumberParse.h"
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

void TFeePage::UseAmountBox(TEdit* box, QLabel* amountText, std::initializer_list<QComboBox*> options) {
  amountBox_ = box;
  amountText_ = amountText;
  options_.assign(options);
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
  const Text typed = FromQString(amountBox_->text());
  if (typed.empty()) return;
  try {
    const double amount = ParseDecimal(typed);
    if (!(amount > 0)) {
      SetEditText(amountBox_, "", [this] { AmountBoxChange(); });
      return;
    }
    amountText_->setText(ToQString(AmountToChineseText(amount)));
    amountText_->adjustSize();
    showFees(amount);
  } catch (const std::exception&) {
    // A text that is no positive number is refused silently: the box is
    // emptied and the previous results stay.
    SetEditText(amountBox_, "", [this] { AmountBoxChange(); });
  }
}

void TFeePage::CopyCaption(const QAbstractButton* button) { copyText_(button->text()); }

void TFeePage::Colour(std::initializer_list<QLabel*> labels, const QColor& colour) {
  for (QLabel* label : labels) SetTextColour(label, colour);
}

}  // namespace zorvalin
