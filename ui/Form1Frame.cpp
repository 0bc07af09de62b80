// The main window's frame: title, size, banner strip, pages, status bar,
// first activation, and the helpers every page uses.

#include <QApplication>
#include <QDate>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "text/NumberText.h"
#include "ui/Design.h"
#include "ui/Form1.h"
#include "ui/Resources.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// A page's background: fills the page, lowered bevel, single-line border.
QFrame* AddPagePanel(QWidget* page, const char* name) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(page);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  layout->addWidget(panel);
  return panel;
}

QWidget* AddPage(QTabWidget* pages, const char* name, const char* caption) {
  auto* page = new QWidget(pages);
  page->setObjectName(QString::fromLatin1(name));
  pages->addTab(page, Ui(caption));
  return page;
}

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

TForm1::TForm1(Platform& platform, BaseAmountStore store)
    : QMainWindow(nullptr), platform_(platform), store_(std::move(store)) {
  LoadResources();
  BuildFrame();
  BuildBanner();
  BuildCaseFeePage();
  BuildApplicationFeePage();
  BuildDatePage();
  BuildReferencePage();
  BuildAboutPage();

  // The initial state: today on both date controls, the first item of every list.
  const QDate today = QDate::currentDate();
  GGdate->SetDate(today);
  {
    const QSignalBlocker blocker(DateTimePicker1);
    DateTimePicker1->setDate(today);
  }
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3}) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(0);
  }
  PageControl1->setCurrentIndex(0);
}

TForm1::~TForm1() = default;

void TForm1::BuildFrame() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ZorvalinV4.7"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/zorvalin.png")));
  // System menu and close button only: no minimise, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DesignFont(Face::Song, 11));
  move(256, 154);
  resize(487, 409);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  auto* bands = new QVBoxLayout(client);
  bands->setContentsMargins(0, 0, 0, 0);
  bands->setSpacing(0);
  setCentralWidget(client);

  Panel3 = new QFrame(client);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFixedHeight(81);
  Panel3->setFrameStyle(QFrame::NoFrame);
  Panel3->setFont(DesignFont(Face::Song, 12));
  bands->addWidget(Panel3);

  PageControl1 = new QTabWidget(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFont(DesignFont(Face::Song, 13, Weight::Bold));
  PageControl1->setUsesScrollButtons(false);
  PageControl1->setElideMode(Qt::ElideNone);
  SetTextColour(PageControl1, kBlack);
  bands->addWidget(PageControl1, 1);

  TabSheet1 = AddPage(PageControl1, "TabSheet1", "案件受理费");
  TabSheet5 = AddPage(PageControl1, "TabSheet5", "申请费");
  TabSheet2 = AddPage(PageControl1, "TabSheet2", "日期计算");
  TabSheet8 = AddPage(PageControl1, "TabSheet8", "新办法");
  TabSheet3 = AddPage(PageControl1, "TabSheet3", "关于");
  TabSheet1->setFont(DesignFont(Face::Song, 16));
  Panel2 = AddPagePanel(TabSheet1, "Panel2");
  Panel5 = AddPagePanel(TabSheet5, "Panel5");
  Panel1 = AddPagePanel(TabSheet2, "Panel1");
  Panel4 = AddPagePanel(TabSheet3, "Panel4");

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(26);
  StatusBar1->setFont(QApplication::font());
  setStatusBar(StatusBar1);
  StatusPanel1 = AddStatusPanel(StatusBar1, "StatusPanel1", "  科技服务审判", 100);
  StatusPanel2 = AddStatusPanel(StatusBar1, "StatusPanel2", "采用07年4月1日新办法", 150);
  StatusPanel3 = AddStatusPanel(StatusBar1, "StatusPanel3",
                                "Zorvalin 项目 2026年12月升级", 0);

  // The hidden edit through which a result's caption reaches the clipboard.
  Edit1 = new TEdit(Panel3);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setText(QStringLiteral("Edit1"));
  Place(Edit1, 16, 8, 121, 18);
  Edit1->hide();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;  // once per run: not again after a dialog or a switch
    RunGuarded(platform_, this, [this] { FormActivate(); });
  }
  return handled;
}

void TForm1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!shown_) {
    // The banner's check and browser wait until the window is on the screen
    // and painted, so the window is usable at once.
    shown_ = true;
    QMetaObject::invokeMethod(this, &TForm1::CreateBannerBrowserWhenShown, Qt::QueuedConnection);
  }
}

void TForm1::FormActivate() {
  edtBd->setFocus();
  SpeedButtonjishu->setText(ToQString(store_.EnsureBases()));
}

void TForm1::SetEditText(QLineEdit* edit, const Text& text, ChangeHandler changeHandler) {
  const QString value = ToQString(text);
  if (edit->text() == value) return;
  {
    const QSignalBlocker blocker(edit);
    edit->setText(value);
  }
  (this->*changeHandler)();
}

void TForm1::EmptyOnEnter(QChar key, QLineEdit* edit, ChangeHandler changeHandler) {
  if (key != u'\r') return;
  SetEditText(edit, "", changeHandler);
  edit->setFocus();
}

void TForm1::CopyCaption(const QAbstractButton* button) {
  Edit1->setText(button->text());
  Edit1->selectAll();
  platform_.CopyToClipboard(Edit1->selectedText());
}

}  // namespace zorvalin
