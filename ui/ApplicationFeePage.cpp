/*
 * Builds the application fee page and turns the one typed amount into three fees and a printable
 * sheet. Typing goes to the base class through AmountBoxChange and AmountBoxKeyPress, and the base
 * reaches the calculation through Compute, which calls Button2Click; closing the option list calls
 * it directly. Button2Click fills the three result buttons and hands sheet_ a function that makes
 * the sheet later. The result buttons then serve as the source for copying, and pointing at one
 * colours the label beside it.
 */
#include "ui/ApplicationFeePage.h"

#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "fees/FeeSheet.h"
#include "fees/FeeWorking.h"
#include "text/NumberText.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {

TApplicationFeePage::TApplicationFeePage(QWidget* parent, Platform& platform, CopyText copyText)
    : TFeePage(parent, platform, std::move(copyText), "TabSheet5", "Panel5") {
  // The base class has made the panel by now; the controls below are placed on it by fixed
  // positions.
  QWidget* p = Panel();
  Label19 =
      NewLabel(p, "Label19", "输入金额", DesignFont(Face::Song, 15, Weight::Bold), kGreen, 18, 18, 64, 15);
  Edit7 = NewAmountBox(p, "Edit7", 88, 12, 161);
  SetTextColour(Edit7, kBlack);
  Label28 = NewLabel(p, "Label28", "元", DesignFont(Face::Hei, 16), kGreen, 255, 22, 16, 16);

  Button2 = NewTriggerButton(p, "Button2", "Button2", 316, 13, 75, 25);

  Image5 = NewCalculatorIcon(p, "Image5", 397, 13);
  // In the room between the unit and the calculator icon.
  sheet_ = std::make_unique<SheetButtons>(p, platform, "ButtonPrint2", "ButtonPdf2", 274, 13);

  Label25 = NewLabel(p, "Label25", "", DesignFont(Face::Song, 15), kBlack, 56, 47);
  Label22 = NewLabel(p, "Label22", "选项", DesignFont(Face::Song, 13), kBlack, 56, 68, 26, 13);
  // The order matters: Button2Click casts the chosen index straight to DisplayMode, so an item
  // added or moved here needs the same change in that enumeration.
  ComboBox3 = NewOptionList(p, "ComboBox3", {"小写金额", "大写金额", "票据大写"}, 88, 65, 89, 21);

  Bevel2 = NewBevel(p, "Bevel2", 18, 92, 426, 164);
  const QFont resultName = DesignFont(Face::Song, 15);
  Label18 = NewLabel(p, "Label18", "执行案件", resultName, kBlack, 46, 128, 60, 15);
  Label20 = NewLabel(p, "Label20", "财产保全", resultName, kBlack, 46, 176, 60, 15);
  Label21 = NewLabel(p, "Label21", "支付令", resultName, kBlack, 46, 222, 45, 15);

  const QFont resultFont = DesignFont(Face::Song, 16);
  SpeedButton4 = NewResultButton(p, "SpeedButton4", resultFont, 112, 117, 319, 34);
  SpeedButton7 = NewResultButton(p, "SpeedButton7", resultFont, 112, 167, 319, 34);
  SpeedButton8 = NewResultButton(p, "SpeedButton8", resultFont, 112, 215, 319, 34);

  // Hands the base the controls it works with, so it must come after they are made.
  UseAmountBox(Edit7, Label25, {ComboBox3});

  Platform& events = PagePlatform();
  On(events, Edit7, &QLineEdit::textChanged, this, &TApplicationFeePage::Edit7Change);
  On(events, Edit7, &TEdit::keyPressed, this, &TApplicationFeePage::Edit7KeyPress);
  // Closing the list recalculates, so the results take the new form without the amount being typed
  // again.
  On(events, ComboBox3, &TComboBox::closeUp, this, &TApplicationFeePage::Button2Click);
  On(events, SpeedButton4, &QToolButton::clicked, this, &TApplicationFeePage::SpeedButton4Click);
  On(events, SpeedButton7, &QToolButton::clicked, this, &TApplicationFeePage::SpeedButton7Click);
  On(events, SpeedButton8, &QToolButton::clicked, this, &TApplicationFeePage::SpeedButton8Click);
  On(events, SpeedButton4, &TSpeedButton::mouseEntered, this, &TApplicationFeePage::SpeedButton4MouseEnter);
  On(events, SpeedButton4, &TSpeedButton::mouseLeft, this, &TApplicationFeePage::SpeedButton4MouseLeave);
  On(events, SpeedButton7, &TSpeedButton::mouseEntered, this, &TApplicationFeePage::SpeedButton7MouseEnter);
  On(events, SpeedButton7, &TSpeedButton::mouseLeft, this, &TApplicationFeePage::SpeedButton7MouseLeave);
  On(events, SpeedButton8, &TSpeedButton::mouseEntered, this, &TApplicationFeePage::SpeedButton8MouseEnter);
  On(events, SpeedButton8, &TSpeedButton::mouseLeft, this, &TApplicationFeePage::SpeedButton8MouseLeave);
  // The handler's number differs from the picture's: Image4Click is not declared in this class but
  // comes from TFeePage.
  On(events, Image5, &TImage::clicked, this, &TApplicationFeePage::Image4Click);
}

void TApplicationFeePage::Edit7Change() { AmountBoxChange(); }

void TApplicationFeePage::Edit7KeyPress(QChar key) { AmountBoxKeyPress(key); }

// Puts the focus back in the amount box first, so that typing can go on after the list has been
// used. The calculation is passed to ShowAmount, which supplies the amount as a number.
void TApplicationFeePage::Button2Click() {
  Edit7->setFocus();
  ShowAmount([this](double amount) {
    // The results are taken by position: 0 is execution, 1 preservation, 2 the payment order. At
    // least three must come back, in that order, or a fee would stand beside the wrong label.
    const std::vector<FeeWorking> fees = ApplicationFeeWorkings(amount);
    const auto mode = static_cast<DisplayMode>(ComboBox3->currentIndex());
    ShowResult(SpeedButton4, fees[0], mode);
    ShowResult(SpeedButton7, fees[1], mode);
    ShowResult(SpeedButton8, fees[2], mode);
    // Keeps the amount as it was typed, without surrounding blanks, for the sheet; the date stays
    // empty until the sheet is made.
    const SheetOrigin origin{Trim(FromQString(Edit7->text())), Text(), SheetProgram()};
    // Captures copies, not the page, so the sheet matches the results of this calculation even if
    // the box is edited later.
    sheet_->SetSource([amount, origin] {
      // The captured origin is const inside the lambda, so the date goes into a copy. It is taken
      // on each run: a fee worked out before midnight and printed after it carries the new day.
      SheetOrigin today = origin;
      today.date = SheetDate();
      return ApplicationFeeSheet(amount, today);
    });
  });
}

// Each result button copies its own caption, so the clipboard gets the fee in the form on show.
void TApplicationFeePage::SpeedButton4Click() { CopyCaption(SpeedButton4); }
void TApplicationFeePage::SpeedButton7Click() { CopyCaption(SpeedButton7); }
void TApplicationFeePage::SpeedButton8Click() { CopyCaption(SpeedButton8); }

// Each pair must name the label in its button's row, and leaving must restore the black set in the
// constructor.
void TApplicationFeePage::SpeedButton4MouseEnter() { Colour({Label18}, kRed); }
void TApplicationFeePage::SpeedButton4MouseLeave() { Colour({Label18}, kBlack); }
void TApplicationFeePage::SpeedButton7MouseEnter() { Colour({Label20}, kRed); }
void TApplicationFeePage::SpeedButton7MouseLeave() { Colour({Label20}, kBlack); }
void TApplicationFeePage::SpeedButton8MouseEnter() { Colour({Label21}, kRed); }
void TApplicationFeePage::SpeedButton8MouseLeave() { Colour({Label21}, kBlack); }

}  // namespace zorvalin
