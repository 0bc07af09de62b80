#pragma once
// The base-amount dialog (起算基数设定): opened with the stored amounts, it
// checks the user's figures against the ranges the measures allow, stores
// them and hands the new summary back for the settings button.

#include <functional>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include "settings/BaseAmountStore.h"
#include "text/Text.h"
#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  using SummaryReceiver = std::function<void(const Text& summary)>;

  TForm2(Platform& platform, BaseAmountStore store);

  // Shows the amounts in the edits and the dialog modally. When the user's
  // figures have been stored, their summary goes to whenStored.
  void OpenWith(const BaseAmounts& bases, SummaryReceiver whenStored);

 protected:
  // Enter stores the figures (or goes back, on a focused 返回); Esc goes back.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SpeedButton1Click();
  void SpeedButton2Click();

  Platform& platform_;
  BaseAmountStore store_;
  SummaryReceiver whenStored_;

  QGroupBox* GroupBox1 = nullptr;        // holds the two bases
  QLabel* Label1 = nullptr;              // 离婚案件
  QLabel* Label3 = nullptr;              // (50-300)
  TEdit* Edit1 = nullptr;                // the divorce base
  QLabel* Label2 = nullptr;              // 人格权侵权
  QLabel* Label4 = nullptr;              // (100-500)
  TEdit* Edit2 = nullptr;                // the personality-rights base
  TSpeedButton* SpeedButton1 = nullptr;  // 确定修改
  TSpeedButton* SpeedButton2 = nullptr;  // 返回
};

}  // namespace zorvalin
