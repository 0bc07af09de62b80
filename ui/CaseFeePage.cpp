/*
 * Builds the case fee page and computes its three results. The constructor places the controls and
 * connects them; Button1Click then does the work, reading the stored bases, computing the fees of
 * the typed amount, filling the result buttons and handing the sheet buttons a recipe for the same
 * fees. Closing either list runs it directly, the base class reaches it through Compute(), and the
 * base-amount dialog runs it again once new amounts are stored. The settings button's caption and
 * tooltip follow the bases on each run.
 */
#include "ui/CaseFeePage.h"

#include <exception>

#include "bases/BaseSummary.h"
#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "fees/FeeSheet.h"
#include "fees/FeeWorking.h"
#include "text/NumberText.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/Form2.h"
#include "ui/TextBridge.h"

namespace zorvalin {

TCaseFeePage::TCaseFeePage(QWidget* parent, Platform& platform, BaseAmountStore store, CopyText copyText)
    : TFeePage(parent, platform, std::move(copyText), "TabSheet1", "Panel2"), store_(std::move(store)) {
  setFont(DesignFont(Face::Song, 16));
  QWidget* p = Panel();
  // Made first, so it lies behind every other control of the page.
  Label26 =
      NewLabel(p, "Label26", "50%", DesignFont(Face::Song, 133), TooltipBackground(), 174, 115, 201, 133);
  // Clicks on the watermark's large area go through to the panel, as if it were not there.
  Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
  FitCaptionWidth(Label26);
  Label26->hide();

  Label8 = NewLabel(p, "Label8", "标的金额", DesignFont(Face::Song, 15, Weight::Bold), kNavy, 19, 17, 64, 15);
  edtBd = NewAmountBox(p, "edtBd", 89, 12, 147);
  Label2 = NewLabel(p, "Label2", "元", DesignFont(Face::Hei, 16), kNavy, 242, 16, 16, 16);

  Button1 = NewTriggerButton(p, "Button1", "输入完毕", 285, 13, 73, 25);
  Button1->setFont(DesignFont(Face::Hei, 15));

  Image4 = NewCalculatorIcon(p, "Image4", 410, 12);
  // In the room between the unit and the calculator icon.
  sheet_ = std::make_unique<SheetButtons>(p, platform, "ButtonPrint1", "ButtonPdf1", 264, 13);

  Label24 = NewLabel(p, "Label24", "", DesignFont(Face::Song, 15), kBlack, 51, 44);
  Label34 = NewLabel(p, "Label34", "选项", DesignFont(Face::Song, 13), kNavy, 19, 65, 26, 13);
  // The order of the items matters: Button1Click casts the index straight to PaymentMode, and that
  // of ComboBox2 to DisplayMode, so items and enumerators must change together.
  ComboBox1 = NewOptionList(p, "ComboBox1", {"全额交纳", "减半交纳"}, 51, 65, 76, 21);
  ComboBox2 = NewOptionList(p, "ComboBox2", {"小写金额", "大写金额", "票据大写"}, 133, 65, 81, 21);

  Label29 = NewLabel(p, "Label29", "基数", DesignFont(Face::Song, 13), kNavy, 253, 68);
  // The bases in use, as wide as they come: drawn smaller rather than cut.
  SpeedButtonjishu = NewResultButton(p, "SpeedButtonjishu", DesignFont(Face::Song, 13), 285, 65, 152, 22);
  // A starting caption only; ShowBaseSummary replaces it with the bases read.
  SpeedButtonjishu->setText(Ui("离婚案件、人格权案"));
  SpeedButtonjishu->setCursor(Qt::PointingHandCursor);
  SpeedButtonjishu->setToolTip(Ui("点击此处，设置起算基数"));

  Bevel1 = NewBevel(p, "Bevel1", 19, 93, 418, 168);
  const QFont resultName = DesignFont(Face::Song, 15);
  label = NewLabel(p, "label", "财产案件", resultName, kBlack, 42, 130, 60, 15);
  Label7 = NewLabel(p, "Label7", "离婚案件", resultName, kBlack, 42, 167, 60, 15);
  Label6 = NewLabel(p, "Label6", "(涉及财产)", DesignFont(Face::Song, 13), kBlack, 36, 188, 66, 13);
  Label33 = NewLabel(p, "Label33", "人格权侵权", resultName, kBlack, 26, 218, 75, 15);
  Label4 = NewLabel(p, "Label4", "损害赔偿", resultName, kBlack, 32, 235, 60, 15);

  const QFont resultFont = DesignFont(Face::Song, 16);
  SpeedButton3 = NewResultButton(p, "SpeedButton3", resultFont, 108, 120, 307, 34);
  SpeedButton5 = NewResultButton(p, "SpeedButton5", resultFont, 108, 170, 307, 34);
  SpeedButton6 = NewResultButton(p, "SpeedButton6", resultFont, 107, 222, 308, 34);

  UseAmountBox(edtBd, Label24, {ComboBox1, ComboBox2});

  // Connected last, so the captions and list items set above call no handler while the page is
  // half built.
  Platform& events = PagePlatform();
  On(events, edtBd, &QLineEdit::textChanged, this, &TCaseFeePage::edtBdChange);
  On(events, edtBd, &TEdit::keyPressed, this, &TCaseFeePage::edtBdKeyPress);
  // closeUp comes after the pick has landed, so currentIndex() is already the new one; it also
  // comes when the same item is picked again, which just computes once more.
  On(events, ComboBox1, &TComboBox::closeUp, this, &TCaseFeePage::Button1Click);
  On(events, ComboBox2, &TComboBox::closeUp, this, &TCaseFeePage::Button1Click);
  On(events, SpeedButton3, &QToolButton::clicked, this, &TCaseFeePage::SpeedButton3Click);
  On(events, SpeedButton5, &QToolButton::clicked, this, &TCaseFeePage::SpeedButton5Click);
  On(events, SpeedButton6, &QToolButton::clicked, this, &TCaseFeePage::SpeedButton6Click);
  On(events, SpeedButton3, &TSpeedButton::mouseEntered, this, &TCaseFeePage::SpeedButton3MouseEnter);
  On(events, SpeedButton3, &TSpeedButton::mouseLeft, this, &TCaseFeePage::SpeedButton3MouseLeave);
  On(events, SpeedButton5, &TSpeedButton::mouseEntered, this, &TCaseFeePage::SpeedButton5MouseEnter);
  On(events, SpeedButton5, &TSpeedButton::mouseLeft, this, &TCaseFeePage::SpeedButton5MouseLeave);
  On(events, SpeedButton6, &TSpeedButton::mouseEntered, this, &TCaseFeePage::SpeedButton6MouseEnter);
  On(events, SpeedButton6, &TSpeedButton::mouseLeft, this, &TCaseFeePage::SpeedButton6MouseLeave);
  On(events, SpeedButtonjishu, &QToolButton::clicked, this, &TCaseFeePage::SpeedButtonjishuClick);
  On(events, Image4, &TImage::clicked, this, &TCaseFeePage::Image4Click);
}

void TCaseFeePage::ShowBaseSummary(const Text& summary) { SpeedButtonjishu->setText(ToQString(summary)); }

void TCaseFeePage::ShowBasesSource() { ShowBasesSource(store_.SourceInUse()); }

void TCaseFeePage::ShowBasesSource(const std::optional<BasesSource>& source) {
  const auto same = [](const BasesSource& a, const BasesSource& b) {
    return a.origin == b.origin && a.store == b.store && a.machineStore == b.machineStore;
  };
  // Equal has_value() and a present source mean that shownSource_ is present too, so both
  // dereferences are valid. Before the first source is shown, an empty one returns here, and the
  // constructor's tooltip, the same bare hint, stays.
  if (shownSource_.has_value() == source.has_value() && (!source || same(*shownSource_, *source))) return;
  shownSource_ = source;
  // Without a source (the amounts cannot be read) no store is named.
  QString tip = Ui("点击此处，设置起算基数");
  if (source) tip += u'\n' + QString::fromStdString(BasesSourceNote(*source));
  SpeedButtonjishu->setToolTip(tip);
}

void TCaseFeePage::edtBdChange() { AmountBoxChange(); }

void TCaseFeePage::edtBdKeyPress(QChar key) { AmountBoxKeyPress(key); }

void TCaseFeePage::Button1Click() {
  // While the user types, the box already has the focus and this changes nothing; after a pick in
  // a list it brings the focus back to the amount.
  edtBd->setFocus();
  BaseAmounts bases{};
  try {
    const ReadBasesResult read = store_.ReadBasesWithSource();
    bases = read.bases;
    ShowBasesSource(read.source);
  } catch (const RegistryError&) {
    // Nothing is computed: the results of the last amounts read stay, and
    // the tooltip names no store, as none gave the amounts.
    ShowBasesSource(std::nullopt);
    // Passed on for the caller to report; SpeedButtonjishuClick wraps its call in RunGuarded for
    // this.
    throw;
  }
  // Set outside the ShowAmount callback, so the caption follows the stored bases whatever the
  // amount box holds.
  ShowBaseSummary(BaseSummaryText(bases));

  // The callback refers to the local bases, so it must run before this method returns.
  ShowAmount([&](double amount) {
    const auto payment = static_cast<PaymentMode>(ComboBox1->currentIndex());
    // The order is fixed by use below: fees[0] is the property case, fees[1] the divorce case and
    // fees[2] the personality-rights case.
    const std::vector<FeeWorking> fees =
        CaseFeeWorkings(amount, bases.divorceBase, bases.personalityBase, payment);
    Label26->setVisible(payment == PaymentMode::Half);
    const auto mode = static_cast<DisplayMode>(ComboBox2->currentIndex());
    ShowResult(SpeedButton3, fees[0], mode);
    ShowResult(SpeedButton5, fees[1], mode);
    ShowResult(SpeedButton6, fees[2], mode);
    const SheetOrigin origin{Trim(FromQString(edtBd->text())), Text(), SheetProgram()};
    // Everything is captured by value, since the source outlives this call; a sheet therefore
    // shows the amount and bases last computed, not the controls' later state. The date is filled
    // in on each call, so a sheet made after midnight carries the new day.
    sheet_->SetSource([amount, bases, payment, origin] {
      SheetOrigin today = origin;
      today.date = SheetDate();
      return CaseFeeSheet(amount, bases.divorceBase, bases.personalityBase, payment, today);
    });
  });
}

void TCaseFeePage::SpeedButton3Click() { CopyCaption(SpeedButton3); }
void TCaseFeePage::SpeedButton5Click() { CopyCaption(SpeedButton5); }
void TCaseFeePage::SpeedButton6Click() { CopyCaption(SpeedButton6); }

// The name beside a result is red while the pointer is on its button. The second and third names
// are split over two labels, which must change together.
void TCaseFeePage::SpeedButton3MouseEnter() { Colour({label}, kRed); }
void TCaseFeePage::SpeedButton3MouseLeave() { Colour({label}, kBlack); }
void TCaseFeePage::SpeedButton5MouseEnter() { Colour({Label6, Label7}, kRed); }
void TCaseFeePage::SpeedButton5MouseLeave() { Colour({Label6, Label7}, kBlack); }
void TCaseFeePage::SpeedButton6MouseEnter() { Colour({Label4, Label33}, kRed); }
void TCaseFeePage::SpeedButton6MouseLeave() { Colour({Label4, Label33}, kBlack); }

void TCaseFeePage::SpeedButtonjishuClick() {
  // Amounts that cannot be read are told, and the dialog opens with the
  // defaults all the same: storing new amounts is how the window repairs them.
  BaseAmounts bases = DefaultBases();
  try {
    bases = store_.ReadBases();
  } catch (const RegistryError&) {
    // Only RegistryError is handled here; another exception leaves the method before the dialog
    // opens.
    ShowException(PagePlatform(), window(), std::current_exception());
  }
  // Form2 is null until SetDialog is called, so that must come before the first click.
  Form2->OpenWith(bases, [this](const Text& summary) {
    // The results are computed again with the stored amounts; the caption
    // then shows the figures as typed, which the computation would rewrite.
    RunGuarded(PagePlatform(), window(), [this] { Button1Click(); });
    ShowBaseSummary(summary);
    // Guarded apart from the computation, so the tooltip is brought up to date even when that
    // fails and has cleared the source.
    RunGuarded(PagePlatform(), window(), [this] { ShowBasesSource(); });
  });
}

}  // namespace zorvalin
