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

  QLabel* Label19 = nullptr;
  TEdit* Edit7 = nullptr;
  QLabel* Label28 = nullptr;
  QPushButton* Button2 = nullptr;
  TImage* Image5 = nullptr;
  QLabel* Label25 = nullptr;
  QLabel* Label22 = nullptr;
  TComboBox* ComboBox3 = nullptr;
  QFrame* Bevel2 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSpeedButton* SpeedButton7 = nullptr;
  TSpeedButton* SpeedButton8 = nullptr;
  std::unique_ptr<SheetButtons> sheet_;  // "打印…" and "导出PDF…"
};

}  // namespace zorvalin
