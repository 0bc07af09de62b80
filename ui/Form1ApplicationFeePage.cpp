// The application fee page (申请费): execution, preservation and payment
// order fees of the typed amount, as figures or in Chinese numerals.

#include "fees/AmountText.h"
#include "fees/FeeSchedules.h"
#include "text/NumberParse.h"
#include "ui/Design.h"
#include "ui/Form1.h"
#include "ui/TextBridge.h"

namespace zorvalin {

// Lays out the page and turns the text of Edit7 into three fees on the result buttons. A change of
// the text runs Edit7Change, which sets the option list's state and goes on to Button2Click;
// closing the list runs Button2Click alone, since the text is the same. Button2Click reads both
// controls afresh and stores no amount between runs, so the captions are the only record of the
// last result, and the copy handlers take it from there.
void TForm1::BuildApplicationFeePage() {
  QWidget* p = Panel5;
  Label19 = NewLabel(p, "Label19", "输入金额", DesignFont(Face::Song, 15, Weight::Bold), kGreen, 18,
                     18, 64, 15);
  Edit7 = NewAmountBox(p, "Edit7", 88, 12, 161);
  SetTextColour(Edit7, kBlack);
  Label28 = NewLabel(p, "Label28", "元", DesignFont(Face::Hei, 16), kGreen, 255, 22, 16, 16);

  Button2 = NewTriggerButton(p, "Button2", "Button2", 316, 13, 75, 25);

  Image5 = NewCalculatorIcon(p, "Image5", 397, 13);

  Label25 = NewLabel(p, "Label25", "", DesignFont(Face::Song, 15), kBlack, 56, 47);
  Label22 = NewLabel(p, "Label22", "选项", DesignFont(Face::Song, 13), kBlack, 56, 68, 26, 13);
  // The order of the rows matters: Button2Click casts the current row's index to DisplayMode, so
  // rows and enum values must change together.
  ComboBox3 = NewOptionList(p, "ComboBox3", {"小写金额", "大写金额"}, 88, 65, 89, 21);

  Bevel2 = NewBevel(p, "Bevel2", 18, 92, 426, 164);
  const QFont resultName = DesignFont(Face::Song, 15);
  Label18 = NewLabel(p, "Label18", "执行案件", resultName, kBlack, 46, 128, 60, 15);
  Label20 = NewLabel(p, "Label20", "财产保全", resultName, kBlack, 46, 176, 60, 15);
  Label21 = NewLabel(p, "Label21", "支付令", resultName, kBlack, 46, 222, 45, 15);

  const QFont resultFont = DesignFont(Face::Song, 16);
  SpeedButton4 = NewResultButton(p, "SpeedButton4", resultFont, 112, 117, 319, 34);
  SpeedButton7 = NewResultButton(p, "SpeedButton7", resultFont, 112, 167, 319, 34);
  SpeedButton8 = NewResultButton(p, "SpeedButton8", resultFont, 112, 215, 319, 34);

  On(Edit7, &QLineEdit::textChanged, &TForm1::Edit7Change);
  On(Edit7, &TEdit::keyPressed, &TForm1::Edit7KeyPress);
  On(ComboBox3, &TComboBox::closeUp, &TForm1::Button2Click);
  On(SpeedButton4, &QToolButton::clicked, &TForm1::SpeedButton4Click);
  On(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
  On(SpeedButton8, &QToolButton::clicked, &TForm1::SpeedButton8Click);
  On(SpeedButton4, &TSpeedButton::mouseEntered, &TForm1::SpeedButton4MouseEnter);
  On(SpeedButton4, &TSpeedButton::mouseLeft, &TForm1::SpeedButton4MouseLeave);
  On(SpeedButton7, &TSpeedButton::mouseEntered, &TForm1::SpeedButton7MouseEnter);
  On(SpeedButton7, &TSpeedButton::mouseLeft, &TForm1::SpeedButton7MouseLeave);
  On(SpeedButton8, &TSpeedButton::mouseEntered, &TForm1::SpeedButton8MouseEnter);
  On(SpeedButton8, &TSpeedButton::mouseLeft, &TForm1::SpeedButton8MouseLeave);
  On(Image5, &TImage::clicked, &TForm1::Image4Click);
}

void TForm1::Edit7Change() {
  ComboBox3->setEnabled(!Edit7->text().isEmpty());
  Button2Click();  // the hidden trigger button's click handler, run directly
}

// Enter ends in Edit7Change with an empty text: the list is disabled, and the results stay to be
// copied.
void TForm1::Edit7KeyPress(QChar key) { EmptyOnEnter(key, Edit7, &TForm1::Edit7Change); }

void TForm1::Button2Click() {
  // Comes first so that the box gets the focus on every path, also when the text is empty or
  // refused.
  Edit7->setFocus();
  try {
    const Text typed = FromQString(Edit7->text());
    if (typed.empty()) return;
    const double amount = ParseDecimal(typed);
    // The negated test also refuses NaN, for which > is always false. For a typed 0, 0 > 0 is
    // false: the box is emptied, and the nested run returns at the empty test above.
    if (!(amount > 0)) {
      SetEditText(Edit7, "", &TForm1::Edit7Change);
      return;
    }
    Label25->setText(ToQString(AmountToChineseText(amount)));
    Label25->adjustSize();

    // All three fees are computed before the first caption is written, so a fee function that
    // throws leaves the three old captions together.
    const double execution = ExecutionFee(amount);
    const double preservation = PreservationFee(amount);
    const double paymentOrder = PaymentOrderFee(amount);
    const auto mode = static_cast<DisplayMode>(ComboBox3->currentIndex());

    SpeedButton4->setText(ToQString(ResultText(execution, mode)));
    SpeedButton7->setText(ToQString(ResultText(preservation, mode)));
    SpeedButton8->setText(ToQString(ResultText(paymentOrder, mode)));
  } catch (const std::exception&) {
    SetEditText(Edit7, "", &TForm1::Edit7Change);
  }
}

void TForm1::SpeedButton4Click() { CopyCaption(SpeedButton4); }
void TForm1::SpeedButton7Click() { CopyCaption(SpeedButton7); }
void TForm1::SpeedButton8Click() { CopyCaption(SpeedButton8); }

// The pointer handlers colour the name in the button's own row: SpeedButton4 goes with Label18,
// SpeedButton7 with Label20, SpeedButton8 with Label21.
void TForm1::SpeedButton4MouseEnter() { SetTextColour(Label18, kRed); }
void TForm1::SpeedButton4MouseLeave() { SetTextColour(Label18, kBlack); }
void TForm1::SpeedButton7MouseEnter() { SetTextColour(Label20, kRed); }
void TForm1::SpeedButton7MouseLeave() { SetTextColour(Label20, kBlack); }
void TForm1::SpeedButton8MouseEnter() { SetTextColour(Label21, kRed); }
void TForm1::SpeedButton8MouseLeave() { SetTextColour(Label21, kBlack); }

}  // namespace zorvalin
