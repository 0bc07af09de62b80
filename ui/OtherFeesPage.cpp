/*
 * Builds a page that turns one typed amount into two fees, shown on two result buttons above a
 * scrolling list of fee kinds. The constructor creates the controls, hands the amount box to the
 * base page and then connects the events. Typing is forwarded to the base class, while
 * Button3Click does the computing for this page, both for the combo box and for the base class
 * through the Compute override.
 */
#include "ui/OtherFeesPage.h"

#include <utility>

#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "fees/FeeWorking.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/OtherFeeKindList.h"
#include "ui/TextBridge.h"

namespace zorvalin {

TOtherFeesPage::TOtherFeesPage(QWidget* parent, Platform& platform, CopyText copyText)
    : TFeePage(parent, platform, std::move(copyText), "TabSheet9", "Panel8") {
  QWidget* p = Panel();
  Label35 =
      NewLabel(p, "Label35", "输入金额", DesignFont(Face::Song, 15, Weight::Bold), kNavy, 19, 17, 64, 15);
  Edit8 = NewAmountBox(p, "Edit8", 89, 12, 147);
  Label36 = NewLabel(p, "Label36", "元", DesignFont(Face::Hei, 16), kNavy, 242, 16, 16, 16);
  Label38 = NewLabel(p, "Label38", "选项", DesignFont(Face::Song, 13), kNavy, 285, 19, 26, 13);
  // The order of these entries matters: Button3Click casts the chosen index straight to
  // DisplayMode, so index 1, 大写金额, selects the mode whose value is 1.
  ComboBox4 = NewOptionList(p, "ComboBox4", {"小写金额", "大写金额", "票据大写"}, 317, 15, 81, 21);

  Button3 = NewTriggerButton(p, "Button3", "Button3", 410, 13, 75, 25);

  Label37 = NewLabel(p, "Label37", "", DesignFont(Face::Song, 15), kBlack, 51, 42);

  // The frame spans y 62 to 122; the two 27-high buttons at 64 and 92 fit inside it, and the list
  // starts below at 126.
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

  // Must follow the creation of all three controls, whose pointers are null until then.
  UseAmountBox(Edit8, Label37, {ComboBox4});

  Platform& events = PagePlatform();
  On(events, Edit8, &QLineEdit::textChanged, this, &TOtherFeesPage::Edit8Change);
  On(events, Edit8, &TEdit::keyPressed, this, &TOtherFeesPage::Edit8KeyPress);
  // Closing the option list recomputes both results, so a new mode shows without retyping the
  // amount.
  On(events, ComboBox4, &TComboBox::closeUp, this, &TOtherFeesPage::Button3Click);
  On(events, SpeedButton9, &QToolButton::clicked, this, &TOtherFeesPage::SpeedButton9Click);
  On(events, SpeedButton10, &QToolButton::clicked, this, &TOtherFeesPage::SpeedButton10Click);
  On(events, SpeedButton9, &TSpeedButton::mouseEntered, this, &TOtherFeesPage::SpeedButton9MouseEnter);
  On(events, SpeedButton9, &TSpeedButton::mouseLeft, this, &TOtherFeesPage::SpeedButton9MouseLeave);
  On(events, SpeedButton10, &TSpeedButton::mouseEntered, this, &TOtherFeesPage::SpeedButton10MouseEnter);
  On(events, SpeedButton10, &TSpeedButton::mouseLeft, this, &TOtherFeesPage::SpeedButton10MouseLeave);
}

void TOtherFeesPage::Edit8Change() { AmountBoxChange(); }

void TOtherFeesPage::Edit8KeyPress(QChar key) { AmountBoxKeyPress(key); }

void TOtherFeesPage::Button3Click() {
  Edit8->setFocus();
  // The mode is read when the callback runs, and both results share it.
  ShowAmount([this](double amount) {
    const auto mode = static_cast<DisplayMode>(ComboBox4->currentIndex());
    ShowResult(SpeedButton9, IntellectualPropertyWorking(amount), mode);
    ShowResult(SpeedButton10, BankruptcyWorking(amount), mode);
  });
}

void TOtherFeesPage::SpeedButton9Click() { CopyCaption(SpeedButton9); }
void TOtherFeesPage::SpeedButton10Click() { CopyCaption(SpeedButton10); }

// Hovering over a result reddens its name; leaving restores black, which must match the colour set
// in the constructor.
void TOtherFeesPage::SpeedButton9MouseEnter() { Colour({Label39}, kRed); }
void TOtherFeesPage::SpeedButton9MouseLeave() { Colour({Label39}, kBlack); }
void TOtherFeesPage::SpeedButton10MouseEnter() { Colour({Label40}, kRed); }
void TOtherFeesPage::SpeedButton10MouseLeave() { Colour({Label40}, kBlack); }

}  // namespace zorvalin
