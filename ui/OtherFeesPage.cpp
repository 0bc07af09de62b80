#include "ui/OtherFeesPage.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "fees/AmountText.h"
#include "fees/OtherFeeSchedules.h"
#include "text/NumberParse.h"
#include "ui/Design.h"
#include "ui/OtherFeeKindList.h"
#include "ui/TextBridge.h"

namespace zorvalin {

OtherFeesPage::OtherFeesPage(Platform& platform, CopyCaption copyCaption, QWidget* parent)
    : QWidget(parent), platform_(platform), copyCaption_(std::move(copyCaption)) {
  setObjectName(QStringLiteral("TabSheet9"));

  // The page's background: fills the page, lowered bevel, single-line border.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel8 = new QFrame(this);
  Panel8->setObjectName(QStringLiteral("Panel8"));
  Panel8->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel8->setLineWidth(1);
  layout->addWidget(Panel8);

  QWidget* p = Panel8;
  Label35 = NewLabel(p, "Label35", "输入金额", DesignFont(Face::Song, 15, Weight::Bold), kNavy, 19,
                     17, 64, 15);
  Edit8 = NewAmountBox(p, "Edit8", 89, 12, 147);
  Label36 = NewLabel(p, "Label36", "元", DesignFont(Face::Hei, 16), kNavy, 242, 16, 16, 16);
  Label38 = NewLabel(p, "Label38", "选项", DesignFont(Face::Song, 13), kNavy, 285, 19, 26, 13);
  ComboBox4 = NewOptionList(p, "ComboBox4", {"小写金额", "大写金额"}, 317, 15, 81, 21);

  Button3 = NewTriggerButton(p, "Button3", "Button3", 410, 13, 75, 25);

  Label37 = NewLabel(p, "Label37", "", DesignFont(Face::Song, 15), kBlack, 51, 42);

  Bevel4 = NewBevel(p, "Bevel4", 8, 62, 467, 60);
  const QFont resultName = DesignFont(Face::Song, 15);
  Label39 = NewLabel(p, "Label39", "知识产权", resultName, kBlack, 20, 70, 60, 15);
  Label40 = NewLabel(p, "Label40", "破产案件", resultName, kBlack, 20, 98, 60, 15);
  const QFont resultFont = DesignFont(Face::Song, 16);
  SpeedButton9 = NewResultButton(p, "SpeedButton9", resultFont, 90, 64, 375, 27);
  SpeedButton10 = NewResultButton(p, "SpeedButton10", resultFont, 90, 92, 375, 27);

  // The list does not fit beside the amount box and the results at the
  // window's design size: it scrolls.
  ScrollBox1 = new OtherFeeKindList(p, "ScrollBox1", 8, 126, 467, 131);

  On(Edit8, &QLineEdit::textChanged, &OtherFeesPage::Edit8Change);
  On(Edit8, &TEdit::keyPressed, &OtherFeesPage::Edit8KeyPress);
  On(ComboBox4, &TComboBox::closeUp, &OtherFeesPage::Button3Click);
  On(SpeedButton9, &QToolButton::clicked, &OtherFeesPage::SpeedButton9Click);
  On(SpeedButton10, &QToolButton::clicked, &OtherFeesPage::SpeedButton10Click);
  On(SpeedButton9, &TSpeedButton::mouseEntered, &OtherFeesPage::SpeedButton9MouseEnter);
  On(SpeedButton9, &TSpeedButton::mouseLeft, &OtherFeesPage::SpeedButton9MouseLeave);
  On(SpeedButton10, &TSpeedButton::mouseEntered, &OtherFeesPage::SpeedButton10MouseEnter);
  On(SpeedButton10, &TSpeedButton::mouseLeft, &OtherFeesPage::SpeedButton10MouseLeave);
}

void OtherFeesPage::Edit8Change() {
  ComboBox4->setEnabled(!Edit8->text().isEmpty());
  Button3Click();  // the hidden trigger button's click handler, run directly
}

void OtherFeesPage::Edit8KeyPress(QChar key) {
  // Enter empties the box and keeps the focus there; the key goes on to the
  // box as usual.
  if (key != u'\r') return;
  SetAmountText("");
  Edit8->setFocus();
}

void OtherFeesPage::Button3Click() {
  Edit8->setFocus();
  try {
    const Text typed = FromQString(Edit8->text());
    if (typed.empty()) return;
    const double amount = ParseDecimal(typed);
    if (!(amount > 0)) {
      SetAmountText("");
      return;
    }
    Label37->setText(ToQString(AmountToChineseText(amount)));
    Label37->adjustSize();

    const double intellectualProperty = IntellectualPropertyCaseFee(amount);
    const double bankruptcy = BankruptcyFee(amount);
    const auto mode = static_cast<DisplayMode>(ComboBox4->currentIndex());

    SpeedButton9->setText(ToQString(ResultText(intellectualProperty, mode)));
    SpeedButton10->setText(ToQString(ResultText(bankruptcy, mode)));
  } catch (const std::exception&) {
    // A text that is no positive number is refused silently: the box is
    // emptied and the previous results stay.
    SetAmountText("");
  }
}

void OtherFeesPage::SetAmountText(const Text& text) {
  const QString value = ToQString(text);
  if (Edit8->text() == value) return;
  {
    const QSignalBlocker blocker(Edit8);
    Edit8->setText(value);
  }
  Edit8Change();
}

void OtherFeesPage::SpeedButton9Click() { copyCaption_(SpeedButton9); }
void OtherFeesPage::SpeedButton10Click() { copyCaption_(SpeedButton10); }

void OtherFeesPage::SpeedButton9MouseEnter() { SetTextColour(Label39, kRed); }
void OtherFeesPage::SpeedButton9MouseLeave() { SetTextColour(Label39, kBlack); }
void OtherFeesPage::SpeedButton10MouseEnter() { SetTextColour(Label40, kRed); }
void OtherFeesPage::SpeedButton10MouseLeave() { SetTextColour(Label40, kBlack); }

}  // namespace zorvalin
