#pragma once
// The main window: the banner strip, seven pages and the status bar. Each page
// is a widget of its own that owns its controls; they keep the names the
// program has always used, as objectName.
//
// Only the first page is built before the window is shown. The six others,
// out of view until their tab is chosen, are built right after the first
// paint (or at once, should a tab be chosen before that), so the window
// appears without waiting for them. README.md's "The windows" follows a
// keystroke from the amount box to the result captions.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>

#include "dates/HolidayCalendar.h"
#include "interest/RateTables.h"
#include "settings/BaseAmountStore.h"
#include "ui/Platform.h"

namespace zorvalin {

class TAboutPage;
class TApplicationFeePage;
class TBannerStrip;
class TCaseFeePage;
class TDatePage;
class TForm2;
class TInterestPage;
class TOtherFeesPage;
class TReferencePage;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // The date page shows the holidays' arrangements and extended deadlines;
  // the interest page computes with the rates.
  TForm1(Platform& platform, BaseAmountStore store, HolidayCalendar holidays, RateTables rates);
  ~TForm1() override;

  // The base-amount dialog that the settings button opens.
  void SetDialog(TForm2* dialog);
  // Adds a step of start-up that needs the window up. The steps run once, in
  // the order added, right after FormActivate (which runs once, right after
  // the first activation); each runs even when one before it failed.
  void AfterFirstActivation(std::function<void()> step) { afterFirstActivation_.push_back(std::move(step)); }

  void FormCreate();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormActivate();

  void BuildPagesOutOfView();
  void PutPage(int index, QWidget* page);

  Platform& platform_;
  BaseAmountStore store_;
  std::vector<std::function<void()>> afterFirstActivation_;
  bool activationSeen_ = false;
  bool painted_ = false;
  // What the pages built after the first paint are made with.
  std::shared_ptr<const HolidayCalendar> holidays_;
  std::shared_ptr<const RateTables> rates_;
  std::function<void(const QString&)> copyText_;   // a caption, as the fee pages copy it
  std::function<void(const QString&)> copyWhole_;  // a text of many lines

  TBannerStrip* Panel3 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  TCaseFeePage* TabSheet1 = nullptr;          // 案件受理费
  TApplicationFeePage* TabSheet5 = nullptr;   // 申请费
  TOtherFeesPage* TabSheet9 = nullptr;        // 其他费用
  TInterestPage* TabSheetInterest = nullptr;  // 利息计算
  TDatePage* TabSheet2 = nullptr;             // 日期计算
  TReferencePage* TabSheet8 = nullptr;        // 新办法
  TAboutPage* TabSheet3 = nullptr;            // 关于
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  QLabel* StatusPanel2 = nullptr;
  QLabel* StatusPanel3 = nullptr;
};

}  // namespace zorvalin
