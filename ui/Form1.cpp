#include "ui/Form1.h"

#include <memory>
#include <utility>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/AboutPage.h"
#include "ui/ApplicationFeePage.h"
#include "ui/BannerStrip.h"
#include "ui/CaseFeePage.h"
#include "ui/CompactTabs.h"
#include "ui/DatePage.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/InterestPage.h"
#include "ui/OtherFeesPage.h"
#include "ui/ReferencePage.h"
#include "ui/Resources.h"
#include "ui/StartupTrace.h"
#include "ui/TextBridge.h"
#include "zorvalin/Version.h"

namespace zorvalin {
namespace {

// The window's size in the design, at 96 dpi.
constexpr QSize kDesignSize(487, 409);
// How long "已复制" stays in the status bar.
constexpr int kCopiedMessageMs = 3000;

QLabel* AddStatusPanel(QStatusBar* bar, const char* name, const char* text, int width) {
  auto* panel = new QLabel(Ui(text), bar);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (width > 0) {
    panel->setFixedWidth(width);
    bar->addWidget(panel);
  } else {
    // The last panel reaches the bar's right edge, however narrow the window.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(panel, 1);
  }
  return panel;
}

}  // namespace

TForm1::TForm1(Platform& platform, BaseAmountStore store, HolidayCalendar holidays, RateTables rates)
    : QMainWindow(nullptr), platform_(platform), store_(std::move(store)) {
  LoadResources();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ZorvalinV") + QString::fromLatin1(kVersion));
  setWindowIcon(QIcon(QStringLiteral(":/icons/zorvalin.png")));
  // System menu and close button only: no minimise, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(DesignFont(Face::Song, 11));
  move(256, 154);
  resize(kDesignSize);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  auto* bands = new QVBoxLayout(client);
  bands->setContentsMargins(0, 0, 0, 0);
  bands->setSpacing(0);
  setCentralWidget(client);

  Panel3 = new TBannerStrip(client, platform_);
  bands->addWidget(Panel3);

  PageControl1 = new QTabWidget(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFont(DesignFont(Face::Song, 13, Weight::Bold));
  // Qt's tab bar keeps one row: when the window is too narrow for all the
  // tabs, arrow buttons scroll it, so that every page stays within reach.
  PageControl1->setUsesScrollButtons(true);
  PageControl1->setElideMode(Qt::ElideNone);
  UseCompactTabs(PageControl1->tabBar());
  SetTextColour(PageControl1, kBlack);
  bands->addWidget(PageControl1, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(26);
  StatusBar1->setFont(QApplication::font());
  setStatusBar(StatusBar1);
  StatusPanel1 = AddStatusPanel(StatusBar1, "StatusPanel1", "  科技服务审判", 100);
  StatusPanel2 = AddStatusPanel(StatusBar1, "StatusPanel2", "采用07年4月1日新办法", 150);
  StatusPanel3 = AddStatusPanel(StatusBar1, "StatusPanel3", "Zorvalin 项目 2026年12月升级", 0);

  // The window opens at the size the user left it (the design's the first
  // time), within the screen and no smaller than its controls need.
  if (const std::optional<QSize> saved = platform_.SavedWindowSize()) {
    resize(saved->boundedTo(screen()->availableSize()).expandedTo(minimumSizeHint()));
  }

  // A result's caption reaches the clipboard through the banner strip's hidden
  // edit; a table goes there whole. Either way the status bar says so.
  const auto sayCopied = [bar = StatusBar1] { bar->showMessage(Ui("已复制"), kCopiedMessageMs); };
  copyText_ = [banner = Panel3, sayCopied](const QString& text) {
    banner->CopyThroughEdit1(text);
    sayCopied();
  };
  copyWhole_ = [this, sayCopied](const QString& text) {
    platform_.CopyToClipboard(text);
    sayCopied();
  };
  TabSheet1 = new TCaseFeePage(PageControl1, platform_, store_, copyText_);
  PageControl1->addTab(TabSheet1, Ui("案件受理费"));
  // Until their pages are built, the other tabs hold empty stand-ins.
  for (const char* caption : {"申请费", "其他费用", "利息计算", "日期计算", "新办法", "关于"}) {
    PageControl1->addTab(new QWidget(PageControl1), Ui(caption));
  }
  holidays_ = std::make_shared<const HolidayCalendar>(std::move(holidays));
  rates_ = std::make_shared<const RateTables>(std::move(rates));
  On(platform_, PageControl1, &QTabWidget::currentChanged, this, &TForm1::BuildPagesOutOfView);
  PageControl1->setCurrentIndex(0);
}

TForm1::~TForm1() = default;

void TForm1::SetDialog(TForm2* dialog) { TabSheet1->SetDialog(dialog); }

bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !activationSeen_) {
    activationSeen_ = true;  // once per run: not again after a dialog or a switch
    // Qt sends this event from inside its own activation handling, which goes
    // on using the activated native window once the event returns. The error
    // box that FormActivate may open runs a modal loop, and during it that
    // window can be replaced: Qt rebuilds the main window's native window when
    // a view that draws through OpenGL first draws into it. So FormActivate runs from
    // the event loop, right after the activation has been delivered.
    QMetaObject::invokeMethod(
        this,
        [this] {
          RunGuarded(platform_, this, [this] { FormActivate(); });
          for (const std::function<void()>& step : afterFirstActivation_) RunGuarded(platform_, this, step);
        },
        Qt::QueuedConnection);
  } else if (event->type() == QEvent::WindowDeactivate) {
    // Qt also deactivates the window when it rebuilds its native window (a
    // view that draws through OpenGL makes it do so), and the new one has no keyboard
    // focus: without a window manager nothing would give it back. A window
    // still active when its native window went away is activated again.
    QMetaObject::invokeMethod(
        this,
        [this, before = QPointer<QWindow>(windowHandle())] {
          if (before.isNull() && QApplication::activeWindow() == nullptr) activateWindow();
        },
        Qt::QueuedConnection);
  }
  return handled;
}

void TForm1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  platform_.SaveWindowSize(size());
}

void TForm1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!painted_) {
    // Whatever comes after the first paint (the other pages, the banner's
    // check) does not hold up the window's first appearance. These calls run
    // once the whole window has been drawn and put on the screen.
    painted_ = true;
    QMetaObject::invokeMethod(
        this, [] { MarkStartup("painted"); }, Qt::QueuedConnection);
    // The banner's check goes out first: its answer comes over the network
    // while the other pages are built.
    QMetaObject::invokeMethod(Panel3, &TBannerStrip::WindowPainted, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this] { RunGuarded(platform_, this, [this] { BuildPagesOutOfView(); }); },
        Qt::QueuedConnection);
  }
}

void TForm1::BuildPagesOutOfView() {
  if (TabSheet5 != nullptr) return;
  // Swapping the stand-ins out moves the current tab; the user's choice is
  // kept, and nothing else sees the swap.
  const int current = PageControl1->currentIndex();
  const QSignalBlocker quiet(PageControl1);
  PutPage(1, TabSheet5 = new TApplicationFeePage(PageControl1, platform_, copyText_));
  PutPage(2, TabSheet9 = new TOtherFeesPage(PageControl1, platform_, copyText_));
  PutPage(3, TabSheetInterest = new TInterestPage(PageControl1, platform_, std::move(rates_), copyWhole_));
  PutPage(4, TabSheet2 = new TDatePage(PageControl1, platform_, std::move(holidays_)));
  PutPage(5, TabSheet8 = new TReferencePage(PageControl1));
  PutPage(6, TabSheet3 = new TAboutPage(PageControl1, platform_));
  PageControl1->setCurrentIndex(current);
  MarkStartup("pages");
}

// In place of the tab's stand-in, under its caption.
void TForm1::PutPage(int index, QWidget* page) {
  QWidget* standIn = PageControl1->widget(index);
  const QString caption = PageControl1->tabText(index);
  PageControl1->removeTab(index);
  PageControl1->insertTab(index, page, caption);
  delete standIn;
}

// The banner page is asked for; the banner strip shows it once the window is
// on the screen.
void TForm1::FormCreate() { Panel3->RequestBannerPage(); }

void TForm1::FormActivate() {
  TabSheet1->FocusAmountBox();
  TabSheet1->ShowBaseSummary(store_.EnsureBases());
  TabSheet1->ShowBasesSource();
}

}  // namespace zorvalin
