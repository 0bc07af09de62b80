#pragma once
// The base-amount dialog (起算基数设定): shows the stored amounts, checks the
// user's figures against the ranges the measures allow, stores them and puts
// the new summary on the main window's settings button.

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
  using CaptionSetter = std::function<void(const Text&)>;

  // setSettingsCaption puts a text on the main window's settings button.
  TForm2(Platform& platform, BaseAmountStore store, CaptionSetter setSettingsCaption);

  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  TEdit* Edit1 = nullptr;  // the divorce base
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  TEdit* Edit2 = nullptr;  // the personality-rights base
  TSpeedButton* SpeedButton1 = nullptr;  // 确定修改
  TSpeedButton* SpeedButton2 = nullptr;  // 返回

  void SpeedButton1Click();
  void SpeedButton2Click();

 protected:
  // Enter and Esc do not close the dialog: it has no default or cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Platform& platform_;
  BaseAmountStore store_;
  CaptionSetter setSettingsCaption_;
};

}  // namespace zorvalin
