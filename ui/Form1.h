#pragma once
// The main window: the banner strip, five pages and the status bar.
//
// How a keystroke becomes six captions: the amount box's text change runs
// edtBdChange (through the event guard), which enables the option lists and
// runs Button1Click; that reads the base amounts from the store, parses the
// amount, computes the three fees (fees/), turns each into text (fees/) and
// sets the result buttons' captions. A rejected text empties the box, which
// runs the change handler again, nested, and stops at the empty-text test.
//
// Controls and handlers keep the names the program has always used. Member
// definitions are split by page: Form1Frame.cpp (frame and start-up),
// Form1CaseFeePage.cpp, Form1ApplicationFeePage.cpp, Form1DatePage.cpp,
// Form1Banner.cpp and Form1StaticPages.cpp.

#include <functional>
#include <type_traits>

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

#include "settings/BaseAmountStore.h"
#include "text/Text.h"
#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

class TForm2;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1(Platform& platform, BaseAmountStore store);
  ~TForm1() override;

  // The base-amount dialog that SpeedButtonjishuClick opens.
  void SetDialog(TForm2* dialog) { Form2 = dialog; }
  bool HasActivated() const { return activated_; }

  // --- banner strip (Panel3) and the hidden clipboard edit
  QFrame* Panel3 = nullptr;
  TImage* Image3 = nullptr;
  QFrame* Panel7 = nullptr;
  QWidget* WebBrowser1 = nullptr;  // created once shown, if the banner page answers
  TEdit* Edit1 = nullptr;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // 案件受理费
  QWidget* TabSheet5 = nullptr;  // 申请费
  QWidget* TabSheet2 = nullptr;  // 日期计算
  QWidget* TabSheet8 = nullptr;  // 新办法
  QWidget* TabSheet3 = nullptr;  // 关于
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  QLabel* StatusPanel2 = nullptr;
  QLabel* StatusPanel3 = nullptr;

  // --- case acceptance fee page
  QFrame* Panel2 = nullptr;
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
  QLabel* Label26 = nullptr;

  // --- application fee page
  QFrame* Panel5 = nullptr;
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

  // --- date page
  QFrame* Panel1 = nullptr;
  QFrame* Bevel3 = nullptr;
  QLabel* Label3 = nullptr;
  QDateEdit* DateTimePicker1 = nullptr;
  QLabel* Label5 = nullptr;
  TEdit* Edit2 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  TImage* Image6 = nullptr;
  TMonthCalendar* GGdate = nullptr;
  QPlainTextEdit* Memo2 = nullptr;

  // --- reference page
  QPlainTextEdit* RichEdit1 = nullptr;

  // --- about page
  QFrame* Panel4 = nullptr;
  TImage* Image1 = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QTextEdit* Memo1 = nullptr;  // a fixed line pitch, so the twelve lines fit
  QFrame* Panel6 = nullptr;
  TImage* Image2 = nullptr;

  // --- handlers
  void FormCreate();
  void FormActivate();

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

  void SpeedButton1Click();
  void Edit2KeyPress(QChar key);
  void SpeedButton2MouseEnter();
  void SpeedButton2MouseLeave();

  void WebBrowser1NavigateError();
  void Image3Click();
  void Image2Click();
  void Image4Click();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  using ChangeHandler = void (TForm1::*)();

  void BuildFrame();
  void BuildBanner();
  void BuildCaseFeePage();
  void BuildApplicationFeePage();
  void BuildDatePage();
  void BuildReferencePage();
  void BuildAboutPage();
  void CreateBannerBrowserWhenShown();
  void ShowBannerPage(bool answered);

  // Connects a signal to a handler through the event guard.
  template <class Sender, class Signal, class Handler>
  void On(Sender* sender, Signal signal, Handler handler);

  // The program's own change of an edit's text: runs the change handler at
  // once, unguarded, as a nested run; an equal text changes nothing.
  void SetEditText(QLineEdit* edit, const Text& text, ChangeHandler changeHandler);
  void CopyCaption(const QAbstractButton* button);

  // Enter in an edit empties it (running its change handler) and keeps the
  // focus there; the key itself goes on to the edit as usual.
  void EmptyOnEnter(QChar key, QLineEdit* edit, ChangeHandler changeHandler);

  Platform& platform_;
  BaseAmountStore store_;
  TForm2* Form2 = nullptr;
  bool activated_ = false;
  bool shown_ = false;  // painted on the screen at least once
  bool bannerRequested_ = false;
  bool bannerChecked_ = false;  // the banner address has been asked, once per run
};

}  // namespace zorvalin

#include "ui/EventGuard.h"

namespace zorvalin {

template <class Sender, class Signal, class Handler>
void TForm1::On(Sender* sender, Signal signal, Handler handler) {
  // Handlers take the signal's arguments only where they use them (a key).
  QObject::connect(sender, signal, this, [this, handler](auto&&... args) {
    RunGuarded(platform_, this, [&] {
      if constexpr (std::is_invocable_v<Handler, TForm1*, decltype(args)...>) {
        std::invoke(handler, this, args...);
      } else {
        std::invoke(handler, this);
      }
    });
  });
}

}  // namespace zorvalin
