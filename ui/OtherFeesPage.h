#pragma once
// The other fees page (其他费用, TabSheet9): every fee kind of Articles 13 and
// 14 that the two fee pages do not show, listed with its citation, rule and
// figure or range; and, for the two kinds computed from an amount (an
// intellectual-property case with an amount in dispute, a bankruptcy case),
// their fees of the typed amount, as figures or in Chinese numerals. It works
// as the application fee page does, on the same fee-page piece.

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controls.h"
#include "ui/FeePage.h"
#include "ui/Platform.h"

namespace zorvalin {

class OtherFeeKindList;

class TOtherFeesPage : public TFeePage {
  Q_OBJECT
 public:
  TOtherFeesPage(QWidget* parent, Platform& platform, CopyText copyText);

 private:
  void Edit8Change();
  void Edit8KeyPress(QChar key);
  void Button3Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton9MouseEnter();
  void SpeedButton9MouseLeave();
  void SpeedButton10MouseEnter();
  void SpeedButton10MouseLeave();

  void Compute() override { Button3Click(); }

  QLabel* Label35 = nullptr;               // 输入金额
  TEdit* Edit8 = nullptr;                  // the amount typed
  QLabel* Label36 = nullptr;               // 元
  QLabel* Label38 = nullptr;               // 选项
  TComboBox* ComboBox4 = nullptr;          // 小写金额 / 大写金额 / 票据大写
  QPushButton* Button3 = nullptr;          // computes, as typing does
  QLabel* Label37 = nullptr;               // the amount in Chinese numerals
  QFrame* Bevel4 = nullptr;                // frames the two results
  QLabel* Label39 = nullptr;               // names the intellectual-property result
  QLabel* Label40 = nullptr;               // names the bankruptcy result
  TSpeedButton* SpeedButton9 = nullptr;    // the intellectual-property fee; a click copies it
  TSpeedButton* SpeedButton10 = nullptr;   // the bankruptcy fee
  OtherFeeKindList* ScrollBox1 = nullptr;  // the other fee kinds of Articles 13 and 14
};

}  // namespace zorvalin
