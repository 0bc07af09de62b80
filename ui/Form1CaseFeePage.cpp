// The case acceptance fee page (案件受理费): property, divorce and
// personality-rights fees of the typed amount, in full or halved, as figures
// or in Chinese numerals.

#include "fees/AmountText.h"
#include "fees/FeeSchedules.h"
#include "text/NumberParse.h"
#include "text/NumberText.h"
#include "ui/Design.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/TextBridge.h"

namespace zorvalin {

// Builds the page and fills three result buttons from the typed amount, the two option lists and
// the base amounts in store_. Text changes go through edtBdChange to Button1Click, while a closing
// list goes there directly, since the text has not changed. Button1Click reads its inputs anew on
// each run, so a base changed in the store counts from the next run on. A refused amount empties
// the box in a nested run of the same handlers and leaves the results standing.
void TForm1::BuildCaseFeePage() {
  QWidget* p = Panel2;
  // Created first, so it lies behind every other control of the page.
  Label26 = NewLabel(p, "Label26", "50%", DesignFont(Face::Song, 133), TooltipBackground(), 174,
                     115, 201, 133);
  Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
  FitCaptionWidth(Label26);
  // Button1Click shows it while the fees on the buttons are halved ones. A run that stops at an
  // empty or refused text does not touch it, so it keeps matching the results that stay.
  Label26->hide();

  Label8 = NewLabel(p, "Label8", "标的金额", DesignFont(Face::Song, 15, Weight::Bold), kNavy, 19,
                    17, 64, 15);
  edtBd = NewAmountBox(p, "edtBd", 89, 12, 147);
  Label2 = NewLabel(p, "Label2", "元", DesignFont(Face::Hei, 16), kNavy, 242, 16, 16, 16);

  Button1 = NewTriggerButton(p, "Button1", "输入完毕", 285, 13, 73, 25);
  Button1->setFont(DesignFont(Face::Hei, 15));

  Image4 = NewCalculatorIcon(p, "Image4", 410, 12);

  Label24 = NewLabel(p, "Label24", "", DesignFont(Face::Song, 15), kBlack, 51, 44);
  Label34 = NewLabel(p, "Label34", "选项", DesignFont(Face::Song, 13), kNavy, 19, 65, 26, 13);
  // Row order carries meaning in both lists: Button1Click compares this one's index with
  // PaymentMode::Half and casts the other's to DisplayMode, so rows and enum values must change
  // together.
  ComboBox1 = NewOptionList(p, "ComboBox1", {"全额交纳", "减半交纳"}, 51, 65, 76, 21);
  ComboBox2 = NewOptionList(p, "ComboBox2", {"小写金额", "大写金额"}, 133, 65, 81, 21);

  Label29 = NewLabel(p, "Label29", "基数", DesignFont(Face::Song, 13), kNavy, 253, 68);
  SpeedButtonjishu = NewSpeedButton(p, "SpeedButtonjishu", "离婚案件、人格权案",
                                    DesignFont(Face::Song, 13), kBlack, /*flat=*/true, 285, 65,
                                    152, 22);
  SpeedButtonjishu->setCursor(Qt::PointingHandCursor);
  SpeedButtonjishu->setToolTip(Ui("点击此处，设置起算基数"));

  Bevel1 = NewBevel(p, "Bevel1", 19, 93, 418, 168);
  const QFont resultName = DesignFont(Face::Song, 15);
  label = NewLabel(p, "label", "财产案件", resultName, kBlack, 42, 130, 60, 15);
  // This row's name takes two labels, as does the next row's, so their pointer handlers have to
  // colour both.
  Label7 = NewLabel(p, "Label7", "离婚案件", resultName, kBlack, 42, 167, 60, 15);
  Label6 = NewLabel(p, "Label6", "(涉及财产)", DesignFont(Face::Song, 13), kBlack, 36, 188, 66, 13);
  Label33 = NewLabel(p, "Label33", "人格权侵权", resultName, kBlack, 26, 218, 75, 15);
  Label4 = NewLabel(p, "Label4", "损害赔偿", resultName, kBlack, 32, 235, 60, 15);

  const QFont resultFont = DesignFont(Face::Song, 16);
  SpeedButton3 = NewResultButton(p, "SpeedButton3", resultFont, 108, 120, 307, 34);
  SpeedButton5 = NewResultButton(p, "SpeedButton5", resultFont, 108, 170, 307, 34);
  SpeedButton6 = NewResultButton(p, "SpeedButton6", resultFont, 107, 222, 308, 34);

  On(edtBd, &QLineEdit::textChanged, &TForm1::edtBdChange);
  On(edtBd, &TEdit::keyPressed, &TForm1::edtBdKeyPress);
  On(ComboBox1, &TComboBox::closeUp, &TForm1::Button1Click);
  On(ComboBox2, &TComboBox::closeUp, &TForm1::Button1Click);
  On(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
  On(SpeedButton5, &QToolButton::clicked, &TForm1::SpeedButton5Click);
  On(SpeedButton6, &QToolButton::clicked, &TForm1::SpeedButton6Click);
  On(SpeedButton3, &TSpeedButton::mouseEntered, &TForm1::SpeedButton3MouseEnter);
  On(SpeedButton3, &TSpeedButton::mouseLeft, &TForm1::SpeedButton3MouseLeave);
  On(SpeedButton5, &TSpeedButton::mouseEntered, &TForm1::SpeedButton5MouseEnter);
  On(SpeedButton5, &TSpeedButton::mouseLeft, &TForm1::SpeedButton5MouseLeave);
  On(SpeedButton6, &TSpeedButton::mouseEntered, &TForm1::SpeedButton6MouseEnter);
  On(SpeedButton6, &TSpeedButton::mouseLeft, &TForm1::SpeedButton6MouseLeave);
  On(SpeedButtonjishu, &QToolButton::clicked, &TForm1::SpeedButtonjishuClick);
  On(Image4, &TImage::clicked, &TForm1::Image4Click);
}

void TForm1::edtBdChange() {
  const bool hasText = !edtBd->text().isEmpty();
  ComboBox1->setEnabled(hasText);
  ComboBox2->setEnabled(hasText);
  Button1Click();  // the hidden trigger button's click handler, run directly
}

void TForm1::edtBdKeyPress(QChar key) { EmptyOnEnter(key, edtBd, &TForm1::edtBdChange); }

void TForm1::Button1Click() {
  edtBd->setFocus();
  // Read before the test for an empty text, so the button shows the stored bases even when there
  // is nothing to compute. It also stands outside the try: an exception here leaves the handler
  // and does not empty the box.
  const BaseAmounts bases = store_.ReadBases();
  SpeedButtonjishu->setText(ToQString(
      BaseSummaryText(IntegerText(bases.divorceBase), IntegerText(bases.personalityBase))));

  const Text typed = FromQString(edtBd->text());
  // Ends the nested run that emptying the box sets off; without it the empty text would go to
  // ParseDecimal.
  if (typed.empty()) return;
  try {
    const double amount = ParseDecimal(typed);
    // NaN fails this comparison too and is refused like 0; a test for amount <= 0 would let it
    // through to the fees.
    if (!(amount > 0)) {
      SetEditText(edtBd, "", &TForm1::edtBdChange);
      return;
    }
    Label24->setText(ToQString(AmountToChineseText(amount)));
    Label24->adjustSize();

    // The fees are computed in full here, from the same bases that the button's caption shows.
    const double property = PropertyCaseFee(amount);
    const double divorce = DivorceCaseFee(amount, bases.divorceBase);
    const double personality = PersonalityRightsFee(amount, bases.personalityBase);

    const bool half = ComboBox1->currentIndex() == static_cast<int>(PaymentMode::Half);
    Label26->setVisible(half);
    // Halves the finished fee, not the amount put into the schedule: a property fee of 2300
    // becomes 2300 * 0.5 = 1150. One factor serves all three rows.
    const double factor = half ? 0.5 : 1.0;
    const auto mode = static_cast<DisplayMode>(ComboBox2->currentIndex());

    SpeedButton3->setText(ToQString(ResultText(property * factor, mode)));
    SpeedButton5->setText(ToQString(ResultText(divorce * factor, mode)));
    SpeedButton6->setText(ToQString(ResultText(personality * factor, mode)));
  } catch (const std::exception&) {
    // A text that is no positive number is refused silently: the box is
    // emptied and the previous results stay.
    SetEditText(edtBd, "", &TForm1::edtBdChange);
  }
}

// The caption is copied as it stands, halved or in Chinese numerals, even when the box has been
// emptied since.
void TForm1::SpeedButton3Click() { CopyCaption(SpeedButton3); }
void TForm1::SpeedButton5Click() { CopyCaption(SpeedButton5); }
void TForm1::SpeedButton6Click() { CopyCaption(SpeedButton6); }

void TForm1::SpeedButton3MouseEnter() { SetTextColour(label, kRed); }
void TForm1::SpeedButton3MouseLeave() { SetTextColour(label, kBlack); }

void TForm1::SpeedButton5MouseEnter() {
  SetTextColour(Label6, kRed);
  SetTextColour(Label7, kRed);
}
void TForm1::SpeedButton5MouseLeave() {
  SetTextColour(Label6, kBlack);
  SetTextColour(Label7, kBlack);
}

void TForm1::SpeedButton6MouseEnter() {
  SetTextColour(Label4, kRed);
  SetTextColour(Label33, kRed);
}
void TForm1::SpeedButton6MouseLeave() {
  SetTextColour(Label4, kBlack);
  SetTextColour(Label33, kBlack);
}

// The dialog's edits are filled from the store before each opening, so a text left there from an
// earlier visit does not reappear. Form2 must point to the dialog by then.
void TForm1::SpeedButtonjishuClick() {
  const BaseAmounts bases = store_.ReadBases();
  Form2->Edit1->setText(ToQString(IntegerText(bases.divorceBase)));
  Form2->Edit2->setText(ToQString(IntegerText(bases.personalityBase)));
  platform_.ShowModal(*Form2);
}

}  // namespace zorvalin
