#include "ui/Form2.h"

#include <ctime>
#include <stdexcept>

#include <QKeyEvent>

#include "bases/BaseInputRules.h"
#include "settings/StoreTrouble.h"
#include "text/NumberText.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

TEdit* NewBaseEdit(QWidget* parent, const char* name, const char* text, int left, int top) {
  auto* edit = new TEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setText(Ui(text));
  Place(edit, left, top, 89, 23);
  return edit;
}

TSpeedButton* NewDialogButton(QWidget* parent, const char* name, const char* caption, int left) {
  return NewSpeedButton(parent, name, caption, parent->font(), kBlack, /*flat=*/false, left, 168, 105, 22);
}

}  // namespace

TForm2::TForm2(Platform& platform, BaseAmountStore store)
    : QDialog(nullptr), platform_(platform), store_(std::move(store)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(Ui("起算基数设定"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setFont(DesignFont(Face::Song, 15));
  setSizeGripEnabled(false);
  move(366, 269);
  resize(318, 219);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Place(GroupBox1, 8, 1, 297, 145);

  // Edit2 is created first: the tab order visits it before Edit1, so the
  // first opening puts the focus there.
  Label1 = NewLabel(GroupBox1, "Label1", "离婚案件", font(), kBlack, 38, 35, 60, 15);
  Label3 = NewLabel(GroupBox1, "Label3", "(50-300)", font(), kBlack, 44, 54, 64, 15);
  Label2 = NewLabel(GroupBox1, "Label2", "人格权侵权", font(), kBlack, 32, 88, 75, 15);
  Label4 = NewLabel(GroupBox1, "Label4", "(100-500)", font(), kBlack, 38, 104, 72, 15);
  Edit2 = NewBaseEdit(GroupBox1, "Edit2", "100", 136, 85);
  Edit1 = NewBaseEdit(GroupBox1, "Edit1", "50", 136, 32);
  setTabOrder(Edit2, Edit1);

  SpeedButton1 = NewDialogButton(this, "SpeedButton1", "确定修改", 32);
  SpeedButton2 = NewDialogButton(this, "SpeedButton2", "返回", 168);
  // Tab runs from the first edit to the second, then to the buttons. A click
  // leaves the focus where it was, so the dialog reopens in the last edit.
  for (TSpeedButton* button : {SpeedButton1, SpeedButton2}) button->setFocusPolicy(Qt::TabFocus);
  setTabOrder(Edit1, SpeedButton1);
  setTabOrder(SpeedButton1, SpeedButton2);
  On(platform_, SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
  On(platform_, SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
}

void TForm2::OpenWith(const BaseAmounts& bases, SummaryReceiver whenStored) {
  whenStored_ = std::move(whenStored);
  Edit1->setText(ToQString(IntegerText(bases.divorceBase)));
  Edit2->setText(ToQString(IntegerText(bases.personalityBase)));
  platform_.ShowModal(*this);
}

void TForm2::SpeedButton1Click() {
  const Text divorceText = FromQString(Edit1->text());
  const Text personalityText = FromQString(Edit2->text());
  // A blank figure does nothing; any other refusal is told in a box.
  const BaseInputCheck check = CheckBaseInput(divorceText, personalityText);
  if (check.verdict == BaseInputVerdict::Blank) return;
  if (check.verdict != BaseInputVerdict::Accepted) {
    platform_.ShowMessage(this, ToQString(BaseInputMessage(check.verdict)));
    return;
  }

  try {
    store_.WriteBases(check.bases.divorceBase, check.bases.personalityBase);
  } catch (const RegistryError& error) {
    // A store beyond use in this user's own place is set aside, when they
    // agree, and made anew with the figures; the machine-wide store is the
    // administrator's (the error display names the command).
    if (error.Trouble() == StoreTrouble::None || error.SharedStore()) throw;
    const std::string& path = error.StorePath();
    const QString question = QString::fromStdString(
        "设置库无法使用：" + StoreTroubleReason(error.Trouble()) + "\n" + path + "\n将其改名为 " +
        SetAsideName(path, std::time(nullptr)) + " 留存，并以所填基数新建设置库？");
    if (!platform_.Confirm(this, question)) return;
    try {
      (void)store_.ReplaceStore(path, check.bases.divorceBase, check.bases.personalityBase);
    } catch (const RegistryError&) {
      throw;
    } catch (const std::runtime_error& failure) {
      // The file could not be renamed (its folder this user's no more): said
      // in Chinese, with the path.
      platform_.ShowError(this, QString::fromStdString(failure.what()));
      return;
    }
  }
  // The caption shows the figures as typed, not the parsed numbers.
  if (whenStored_) whenStored_(BaseSummaryText(divorceText, personalityText));
  accept();
}

void TForm2::SpeedButton2Click() { reject(); }

void TForm2::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter stores, as 确定修改 does, unless 返回 has the focus.
      (focusWidget() == SpeedButton2 ? SpeedButton2 : SpeedButton1)->click();
      return;
    case Qt::Key_Escape:
      SpeedButton2->click();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace zorvalin
