#pragma once
// The case acceptance fee page (案件受理费, TabSheet1): the property, divorce
// and personality-rights fees of the typed amount, in full or halved, as
// figures or in Chinese numerals; and the settings button that shows the base
// amounts and opens the dialog that changes them.

#include <memory>
#include <optional>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "settings/BaseAmountStore.h"
#include "text/Text.h"
#include "ui/Controls.h"
#include "ui/FeePage.h"
#include "ui/Platform.h"
#include "ui/SheetButtons.h"

namespace zorvalin {

class TForm2;

class TCaseFeePage : public TFeePage {
  Q_OBJECT
 public:
  TCaseFeePage(QWidget* parent, Platform& platform, BaseAmountStore store, CopyText copyText);

  // The base-amount dialog that SpeedButtonjishuClick opens.
  void SetDialog(TForm2* dialog) { Form2 = dialog; }

  // The summary of the base amounts on the settings button.
  void ShowBaseSummary(const Text& summary);
  // The settings button's tooltip: its hint, then whose amounts are in use.
  void ShowBasesSource();

 private:
  // The tooltip for the given source; none when the amounts cannot be read.
  // Only a change touches the tooltip.
  void ShowBasesSource(const std::optional<BasesSource>& source);

  void edtBdChange();
  void edtBdKeyPress(QChar key);
  void Button1Click();
  void SpeedButton3Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton3MouseEnter();
  void SpeedButton3MouseLeave();
  void SpeedButton5MouseEnter();
  void SpeedButton5MouseLeave();
  void SpeedButton6MouseEnter();
  void SpeedButton6MouseLeave();
  void SpeedButtonjishuClick();

  void Compute() override { Button1Click(); }

  BaseAmountStore store_;
  std::optional<BasesSource> shownSource_;
  TForm2* Form2 = nullptr;

  QLabel* Label26 = nullptr;  // the "50%" watermark, behind every other control
  QLabel* Label8 = nullptr;
  TEdit* edtBd = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Button1 = nullptr;
  TImage* Image4 = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* Label34 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TComboBox* ComboBox2 = nullptr;
  QLabel* Label29 = nullptr;
  TSpeedButton* SpeedButtonjishu = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* label = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label33 = nullptr;
  QLabel* Label4 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TSpeedButton* SpeedButton5 = nullptr;
  TSpeedButton* SpeedButton6 = nullptr;
  std::unique_ptr<SheetButtons> sheet_;  // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
