#pragma once
// The application fee page (申请费, TabSheet5): the execution, preservation
// and payment-order fees of the typed amount, as figures or in Chinese
// numerals.

#include <memory>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controls.h"
#include "ui/FeePage.h"
#include "ui/Platform.h"
#include "ui/SheetButtons.h"

namespace zorvalin {

class TApplicationFeePage : public TFeePage {
  Q_OBJECT
 public:
  TApplicationFeePage(QWidget* parent, Platform& platform, CopyText copyText);

 private:
  void Edit7Change();
  void Edit7KeyPress(QChar key);
  void Button2Click();
  void SpeedButton4Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton4MouseEnter();
  void SpeedButton4MouseLeave();
  void SpeedButton7MouseEnter();
  void SpeedButton7MouseLeave();
  void SpeedButton8MouseEnter();
  void SpeedButton8MouseLeave();

  void Compute() override { Button2Click(); }

  QLabel* Label19 = nullptr;             // 输入金额
  TEdit* Edit7 = nullptr;                // the amount typed
  QLabel* Label28 = nullptr;             // 元
  QPushButton* Button2 = nullptr;        // computes, as typing does
  TImage* Image5 = nullptr;              // starts the desktop calculator
  QLabel* Label25 = nullptr;             // the amount in Chinese numerals
  QLabel* Label22 = nullptr;             // 选项
  TComboBox* ComboBox3 = nullptr;        // 小写金额 / 大写金额 / 票据大写
  QFrame* Bevel2 = nullptr;              // frames the three results
  QLabel* Label18 = nullptr;             // 执行案件
  QLabel* Label20 = nullptr;             // 财产保全
  QLabel* Label21 = nullptr;             // 支付令
  TSpeedButton* SpeedButton4 = nullptr;  // the execution fee; a click copies it
  TSpeedButton* SpeedButton7 = nullptr;  // the preservation fee
  TSpeedButton* SpeedButton8 = nullptr;  // the payment-order fee
  std::unique_ptr<SheetButtons> sheet_;  // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
