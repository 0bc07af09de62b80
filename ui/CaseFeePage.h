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

  QLabel* Label26 = nullptr;                 // the "50%" watermark, behind every other control
  QLabel* Label8 = nullptr;                  // 标的金额
  TEdit* edtBd = nullptr;                    // the amount typed
  QLabel* Label2 = nullptr;                  // 元
  QPushButton* Button1 = nullptr;            // 输入完毕: computes, as typing does
  TImage* Image4 = nullptr;                  // starts the desktop calculator
  QLabel* Label24 = nullptr;                 // the amount in Chinese numerals
  QLabel* Label34 = nullptr;                 // 选项
  TComboBox* ComboBox1 = nullptr;            // 全额交纳 / 减半交纳
  TComboBox* ComboBox2 = nullptr;            // 小写金额 / 大写金额 / 票据大写
  QLabel* Label29 = nullptr;                 // 基数
  TSpeedButton* SpeedButtonjishu = nullptr;  // the bases in use; opens the base-amount dialog
  QFrame* Bevel1 = nullptr;                  // frames the three results
  QLabel* label = nullptr;                   // 财产案件
  QLabel* Label7 = nullptr;                  // 离婚案件
  QLabel* Label6 = nullptr;                  // (涉及财产)
  QLabel* Label33 = nullptr;                 // 人格权侵权
  QLabel* Label4 = nullptr;                  // 损害赔偿
  TSpeedButton* SpeedButton3 = nullptr;      // the property case fee; a click copies it
  TSpeedButton* SpeedButton5 = nullptr;      // the divorce case fee
  TSpeedButton* SpeedButton6 = nullptr;      // the personality-rights case fee
  std::unique_ptr<SheetButtons> sheet_;      // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
