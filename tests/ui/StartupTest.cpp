// Start-up and the main window's frame: caption, pages, status bar, the first
// activation and the error display.

#include <time.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QWindow>

#include "tests/ui/UiTestSupport.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// SpeedButtonjishu keeps this caption when start-up cannot work with the store. A successful start
// replaces it with a summary of the two base amounts, so finding it later proves that no summary
// was written.
const char* const kDesignCaption = "离婚案件、人格权案";

// The main window's pages, in the order of their tabs.
const struct {
  // The object name the page has once it is built. Before the first paint only the first tab
  // answers to its name; the captions of all seven can already be read.
  const char* name;
  const char* caption;
} kPages[] = {{"TabSheet1", "案件受理费"}, {"TabSheet5", "申请费"},
              {"TabSheet9", "其他费用"},   {"TabSheetInterest", "利息计算"},
              {"TabSheet2", "日期计算"},   {"TabSheet8", "新办法"},
              {"TabSheet3", "关于"}};

// The result is one past the widget's last pixel: a widget 100 wide at x 10 gives 110, where
// QRect::right() would give 109. It can therefore be subtracted from a width or from another
// widget's left edge without a correction of one. The second argument must be an ancestor of the
// first, as mapTo() requires.
int RightEdgeIn(const QWidget* widget, const QWidget* ancestor) {
  return widget->mapTo(ancestor, QPoint(widget->width(), 0)).x();
}

}  // namespace

// The tests that need a window start the program themselves instead of sharing a fixture, because
// they begin at different points: some fill or block the store before the start, some stop between
// the making of the windows and the first paint, and one builds the windows on a platform that
// runs code while a box is open.
class StartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void windowFrame();
  void controlsAreFoundByName_data();
  void controlsAreFoundByName();
  void pagesInOrder();
  void pagesOutOfViewAreBuiltAfterTheFirstPaint();
  void tabChosenBeforeTheFirstPaintShowsItsPage();
  void startUpMarksOnlyWhenAsked();
  void pagesAndTheirBlendingControlsShareTheButtonFace();
  void statusBarPanels();
  void widenedWindowWidensTheLastPanel();
  void narrowWindowKeepsEveryTabWithinReach();
  void firstStartWritesTheDefaults();
  void laterStartShowsTheStoredSummary();
  void unwritableStoreAtStart();
  void startUpErrorBoxOutlivesARebuiltWindow();
  void activationHandlerRunsOnce();
  void errorDisplayFullStop_data();
  void errorDisplayFullStop();
  void datePageInitialState();
  void editMenusInChinese_data();
  void editMenusInChinese();
};

void StartupTest::windowFrame() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  auto* StatusBar1 = Find<QStatusBar>(form, "StatusBar1");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* Edit1 = Find<QLineEdit>(form, "Edit1");
  auto* Button1 = Find<QPushButton>(form, "Button1");
  auto* Button2 = Find<QPushButton>(form, "Button2");
  auto* SpeedButton1 = Find<QToolButton>(form, "SpeedButton1");
  auto* Label26 = Find<QLabel>(form, "Label26");
  auto* Memo2 = Find<QTextEdit>(form, "Memo2");
  QCOMPARE(form.windowTitle(), QStringLiteral("ZorvalinV4.7"));
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zorvalin"));
  QCOMPARE(form.objectName(), QStringLiteral("Form1"));

  // The system menu and the close button only.
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));

  // The three bands: the banner keeps its 81 pixels above the pages.
  QCOMPARE(Panel3->height(), 81);
  QCOMPARE(StatusBar1->height(), 26);
  // bottom() is the last row inside the rectangle, so a banner at y 0 with 81 rows ends at 80 and
  // the pages may begin at 81. The two geometries compare only while both widgets have the same
  // parent.
  QVERIFY(Panel3->geometry().bottom() < PageControl1->geometry().top());

  // The dialog exists from the start, hidden.
  QCOMPARE(program.Form2().objectName(), QStringLiteral("Form2"));
  QVERIFY(!program.Form2().isVisible());
  QCOMPARE(program.platform.modalDialogsShown, 0);

  // Hidden auxiliary controls.
  QVERIFY(Edit1->isHidden());
  QCOMPARE(Edit1->text(), QStringLiteral("Edit1"));
  QVERIFY(Button1->isHidden());
  QCOMPARE(Button1->text(), Utf8("输入完毕"));
  // isHidden() tells of the control's own state. A check for not being visible would prove nothing
  // here, since every control on a tab out of view passes it too.
  QVERIFY(Button2->isHidden());
  QCOMPARE(Button2->text(), QStringLiteral("Button2"));
  QVERIFY(SpeedButton1->isHidden());
  QCOMPARE(SpeedButton1->text(), Utf8("计算"));
  QVERIFY(Label26->isHidden());
  QVERIFY(Memo2->isHidden());

  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
}

void StartupTest::controlsAreFoundByName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("page");  // the tab index it lies on, -1 for none
  // Each control's name is also the name of its data row, so a failure says which control is
  // missing or misplaced. The page numbers follow the tab order in kPages and have to change with
  // it.
  const struct {
    const char* name;
    int page;
  } controls[] = {
      {"Panel3", -1},      {"Image3", -1},
      {"Edit1", -1},       {"PageControl1", -1},
      {"StatusBar1", -1},  {"Panel2", 0},
      {"edtBd", 0},        {"ComboBox1", 0},
      {"ComboBox2", 0},    {"SpeedButtonjishu", 0},
      {"SpeedButton3", 0}, {"SpeedButton5", 0},
      {"SpeedButton6", 0}, {"Label24", 0},
      {"Label26", 0},      {"Button1", 0},
      {"Image4", 0},       {"Panel5", 1},
      {"Edit7", 1},        {"ComboBox3", 1},
      {"SpeedButton4", 1}, {"SpeedButton7", 1},
      {"SpeedButton8", 1}, {"Label25", 1},
      {"Label18", 1},      {"Button2", 1},
      {"Image5", 1},       {"Panel8", 2},
      {"Edit8", 2},        {"ComboBox4", 2},
      {"SpeedButton9", 2}, {"SpeedButton10", 2},
      {"Label37", 2},      {"Button3", 2},
      {"ScrollBox1", 2},   {"PrincipalBox", 3},
      {"KindList", 3},     {"SegmentTable", 3},
      {"Panel1", 4},       {"DateTimePicker1", 4},
      {"Edit2", 4},        {"Edit5", 4},
      {"Label13", 4},      {"Label14", 4},
      {"GGdate", 4},       {"SpeedButton1", 4},
      {"SpeedButton2", 4}, {"Memo2", 4},
      {"RichEdit1", 5},    {"Panel4", 6},
      {"Image1", 6},       {"Memo1", 6},
      {"Image2", 6},
  };
  for (const auto& control : controls) {
    QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.page;
  }
}

void StartupTest::controlsAreFoundByName() {
  QFETCH(QString, name);
  QFETCH(int, page);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  // The search takes in all descendants and counts them: findChild() would quietly return the
  // first of two controls with the same name, while a size of 1 rules out both a missing and a
  // doubled one.
  const QList<QWidget*> found = form.findChildren<QWidget*>(name);
  QCOMPARE(found.size(), 1);
  if (page >= 0) {
    QVERIFY(PageControl1->widget(page)->isAncestorOf(found.front()));
  } else {
    // For a control outside the tabs, each page is asked in turn. PageControl1 passes as well,
    // since it is the ancestor of its pages and not the other way round.
    for (int index = 0; index < PageControl1->count(); ++index) {
      QVERIFY(!PageControl1->widget(index)->isAncestorOf(found.front()));
    }
  }
}

void StartupTest::pagesInOrder() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet1 = Find<QWidget>(form, "TabSheet1");
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  QCOMPARE(PageControl1->count(), 7);
  for (int index = 0; index < 7; ++index) {
    QCOMPARE(PageControl1->widget(index)->objectName(), QString::fromLatin1(kPages[index].name));
    QCOMPARE(PageControl1->tabText(index), Utf8(kPages[index].caption));
  }
  QCOMPARE(PageControl1->currentIndex(), 0);
  QCOMPARE(PageControl1->currentWidget(), TabSheet1);
  // The focus is in the amount box of the first page.
  QCOMPARE(form.focusWidget(), static_cast<QWidget*>(edtBd));
  QVERIFY(edtBd->text().isEmpty());
}

// The window is made but not yet shown, which holds the program at the stage between construction
// and first paint. The test looks at the tabs there, then shows the window and looks again.
void StartupTest::pagesOutOfViewAreBuiltAfterTheFirstPaint() {
  ProgramUnderTest program;
  program.Create();
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  // Pending events are run before the checks, so that a build merely posted to the event loop,
  // without waiting for the paint, would have happened by now and be caught.
  QCoreApplication::processEvents();
  // Before the window is drawn: seven captions, one page built.
  QCOMPARE(PageControl1->count(), 7);
  for (int index = 0; index < 7; ++index) QCOMPARE(PageControl1->tabText(index), Utf8(kPages[index].caption));
  QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("edtBd")) != nullptr);
  // The six other pages must be missing by name, and so must Edit7 and Memo1, which lie on two of
  // them: a page's contents may not be made early under another parent either.
  for (const char* name : {"TabSheet5", "TabSheet9", "TabSheetInterest", "TabSheet2", "TabSheet8",
                           "TabSheet3", "Edit7", "Memo1"}) {
    QVERIFY2(form.findChild<QWidget*>(QString::fromLatin1(name)) == nullptr, name);
  }

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Only the last tab is waited for. The loop below checks the others at once, so it also requires
  // that every page is in place by the time the last one is.
  QTRY_COMPARE(PageControl1->widget(6)->objectName(), QStringLiteral("TabSheet3"));
  for (int index = 0; index < 7; ++index) {
    QCOMPARE(PageControl1->widget(index)->objectName(), QString::fromLatin1(kPages[index].name));
    QCOMPARE(PageControl1->tabText(index), Utf8(kPages[index].caption));
  }
  // The stand-ins are gone, and the first page stays in view.
  QCOMPARE(Find<QWidget>(form, "TabSheet1")
               ->parentWidget()
               ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
               .size(),
           7);
  // Exchanging the widget of a tab by removing and inserting it can move the current index in Qt,
  // so both the index and the visible page are checked after the exchange.
  QCOMPARE(PageControl1->currentIndex(), 0);
  QVERIFY(Find<QWidget>(form, "TabSheet1")->isVisible());
}

void StartupTest::tabChosenBeforeTheFirstPaintShowsItsPage() {
  ProgramUnderTest program;
  program.Create();
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  QSignalSpy changes(PageControl1, &QTabWidget::currentChanged);
  PageControl1->setCurrentIndex(4);
  QCOMPARE(PageControl1->currentIndex(), 4);
  // No event is processed between the choice of the tab and this check, so the page has to be
  // built inside setCurrentIndex() itself and not on a later pass of the event loop.
  QCOMPARE(PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
  QCOMPARE(changes.size(), 1);

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_VERIFY(program.Activated());
  QCoreApplication::processEvents();
  // The date page is there to work with, and no later build replaced it.
  QCOMPARE(PageControl1->currentWidget(), Find<QWidget>(form, "TabSheet2"));
  QVERIFY(Find<QDateEdit>(form, "DateTimePicker1")->isVisible());
  // Still the one change made by the test: neither the showing of the window nor the builds that
  // follow it may switch the tab away and back.
  QCOMPARE(changes.size(), 1);
  QVERIFY(program.platform.errors.isEmpty());
}

namespace {

// The start-up marks that reach Qt's message handler while it is installed.
QStringList* recordedMarks = nullptr;

// While this handler is installed it takes all of Qt's messages and drops those that are not
// start-up marks. recordedMarks must point to a living list for that whole time, since it is used
// without a check.
void RecordMark(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The category arrives as a plain C string, possibly null. Wrapping both sides in QLatin1String
  // compares the characters; comparing the pointers would compare addresses.
  if (type == QtInfoMsg && context.category != nullptr &&
      QLatin1String(context.category) == QLatin1String("zorvalin.startup")) {
    recordedMarks->append(message);
  }
}

// Starts the program once under the given logging rules and returns the marks it wrote. The list
// is set before the handler goes in and cleared only after the old handler is back, so no message
// can meet a null pointer or a list that is gone.
QStringList MarksOfAStart(const QString& rules) {
  QStringList marks;
  recordedMarks = &marks;
  QLoggingCategory::setFilterRules(rules);
  const QtMessageHandler before = qInstallMessageHandler(RecordMark);
  {
    // The inner block ends the program while the handler is still installed, so that messages
    // written as the windows close do not reach the earlier handler.
    ProgramUnderTest program;
    if (program.Start()) QTest::qWait(50);  // the marks posted after the first paint
  }
  qInstallMessageHandler(before);
  // Filter rules hold for the whole process. An empty string takes these back, so that the tests
  // which run afterwards do not log marks.
  QLoggingCategory::setFilterRules(QString());
  recordedMarks = nullptr;
  return marks;
}

}  // namespace

// The start-up benchmark reads these marks: the first paint on the screen, and
// the pages built after it, each with the time on the monotonic clock.
void StartupTest::startUpMarksOnlyWhenAsked() {
  // With no rules set the category has to stay silent, so an ordinary start writes no marks.
  QVERIFY(MarksOfAStart(QString()).isEmpty());

  timespec before{};
  clock_gettime(CLOCK_MONOTONIC, &before);
  const QStringList marks = MarksOfAStart(QStringLiteral("zorvalin.startup=true"));
  timespec after{};
  clock_gettime(CLOCK_MONOTONIC, &after);
  // Turns a timespec into seconds as one number, the form in which the marks carry their time: 12
  // s and 500000000 ns become 12.5.
  const auto seconds = [](const timespec& at) { return double(at.tv_sec) + double(at.tv_nsec) / 1e9; };
  QStringList names;
  for (const QString& mark : marks) {
    // A mark is a name in small letters and spaces, one space, and seconds with exactly six
    // decimals, such as "painted 12.345678". The first group is the name and the second the time.
    const QRegularExpressionMatch parts =
        QRegularExpression(QStringLiteral("^([a-z ]+) (\\d+\\.\\d{6})$")).match(mark);
    QVERIFY2(parts.hasMatch(), qPrintable(mark));
    names << parts.captured(1);
    const double at = parts.captured(2).toDouble();
    // The printed time is rounded to a microsecond, so it can fall just outside the two clock
    // readings: 5.0000004 is printed as 5.000000, which is less than a start at 5.0000003. The
    // slack of 1e-6 allows for that.
    QVERIFY2(at >= seconds(before) - 1e-6 && at <= seconds(after) + 1e-6, qPrintable(mark));
  }
  QVERIFY2(names.indexOf(QStringLiteral("painted")) >= 0, qPrintable(marks.join(u'|')));
  // indexOf() gives -1 for a name that is absent. Since "painted" was found at 0 or later, a
  // greater index proves both that "pages" was written and that it came second.
  QVERIFY2(names.indexOf(QStringLiteral("pages")) > names.indexOf(QStringLiteral("painted")),
           qPrintable(marks.join(u'|')));
}

void StartupTest::pagesAndTheirBlendingControlsShareTheButtonFace() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Panel2 = Find<QFrame>(form, "Panel2");
  auto* Panel5 = Find<QFrame>(form, "Panel5");
  auto* Panel1 = Find<QFrame>(form, "Panel1");
  auto* Panel4 = Find<QFrame>(form, "Panel4");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* Edit5 = Find<QLineEdit>(form, "Edit5");
  auto* Memo1 = Find<QTextEdit>(form, "Memo1");
  // As the window draws it, the page under the control included.
  const auto drawnAt = [&form](QWidget* widget, QPoint point) {
    // The whole window is drawn and one pixel taken from it. The point is in widget coordinates
    // and the image in device pixels, so the two agree at a device pixel ratio of 1.
    return QColor(form.grab().toImage().pixel(widget->mapTo(&form, point)));
  };
  // A spot on each page's panel that no control covers.
  const QPoint bare(460, 150);
  for (QFrame* panel : {Panel2, Panel5, Panel1, Panel4}) {
    // The panel's parent is its tab page. It has to be the current one, because a page out of view
    // is not drawn into the grabbed window.
    PageControl1->setCurrentWidget(panel->parentWidget());
    QCOMPARE(drawnAt(panel, bare), ButtonFace());
  }
  // The read-only result and the about memo blend into their pages.
  QVERIFY(Edit5->text().isEmpty());
  QCOMPARE(drawnAt(Edit5, QPoint(60, 9)), drawnAt(Panel1, bare));
  // Blocks count from zero. The line must be empty, or the pixel taken below could fall on a
  // letter instead of the background.
  QVERIFY(Memo1->document()->findBlockByNumber(4).text().isEmpty());  // line 5
  QCOMPARE(drawnAt(Memo1, QPoint(240, 56)), drawnAt(Panel4, bare));
}

void StartupTest::statusBarPanels() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* StatusPanel1 = Find<QLabel>(form, "StatusPanel1");
  auto* StatusPanel2 = Find<QLabel>(form, "StatusPanel2");
  auto* StatusPanel3 = Find<QLabel>(form, "StatusPanel3");
  auto* StatusBar1 = Find<QStatusBar>(form, "StatusBar1");
  QCOMPARE(StatusPanel1->text(), Utf8("  科技服务审判"));
  QCOMPARE(StatusPanel2->text(), Utf8("采用07年4月1日新办法"));
  // The third text is only required to be there, while the other two are fixed.
  QVERIFY(!StatusPanel3->text().isEmpty());
  QCOMPARE(StatusPanel1->width(), 100);
  QCOMPARE(StatusPanel2->width(), 150);
  QVERIFY(StatusPanel1->isVisible());
  QVERIFY(StatusPanel2->isVisible());
  QVERIFY(StatusPanel3->isVisible());
  // Left to right: 1, 2, 3.
  const int left1 = StatusPanel1->mapTo(StatusBar1, QPoint(0, 0)).x();
  const int left2 = StatusPanel2->mapTo(StatusBar1, QPoint(0, 0)).x();
  const int left3 = StatusPanel3->mapTo(StatusBar1, QPoint(0, 0)).x();
  QVERIFY(left1 < left2);
  QVERIFY(left2 < left3);
}

void StartupTest::widenedWindowWidensTheLastPanel() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* StatusBar1 = Find<QStatusBar>(form, "StatusBar1");
  auto* StatusPanel3 = Find<QLabel>(form, "StatusPanel3");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* StatusPanel1 = Find<QLabel>(form, "StatusPanel1");
  auto* StatusPanel2 = Find<QLabel>(form, "StatusPanel2");
  auto* Panel3 = Find<QFrame>(form, "Panel3");
  QTRY_COMPARE(StatusBar1->width(), form.width());
  // The last panel reaches the bar's right edge: only the layout's spacing
  // and the window's size grip lie to its right.
  const auto* grip = StatusBar1->findChild<QSizeGrip*>();
  // Where the room for the panels ends: at the grip's left edge if it shows, otherwise at the
  // bar's width. Both count as RightEdgeIn does, so a gap of 0 means that the panel touches the
  // edge and a negative one that it runs under the grip.
  const int edge = grip != nullptr && grip->isVisible() ? grip->geometry().left() : StatusBar1->width();
  const int gap = edge - RightEdgeIn(StatusPanel3, StatusBar1);
  QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QString::number(gap)));
  if (grip != nullptr && grip->isVisible()) {
    // right() is the last pixel inside, so on a bar 400 wide the grip must reach at least 396.
    QVERIFY(grip->geometry().right() >= StatusBar1->width() - 4);
  }
  const int panel3Width = StatusPanel3->width();
  const int pagesWidth = PageControl1->width();

  form.resize(form.width() + 300, form.height());
  QTRY_COMPARE(StatusBar1->width(), form.width());
  QCOMPARE(StatusPanel1->width(), 100);
  QCOMPARE(StatusPanel2->width(), 150);
  // The third panel takes all 300 added pixels, since the first two stay at 100 and 150. The gap
  // measured before the resize must come out the same below.
  QCOMPARE(StatusPanel3->width(), panel3Width + 300);
  QCOMPARE(PageControl1->width(), pagesWidth + 300);
  const int widenedEdge =
      grip != nullptr && grip->isVisible() ? grip->geometry().left() : StatusBar1->width();
  QCOMPARE(widenedEdge - RightEdgeIn(StatusPanel3, StatusBar1), gap);
  QCOMPARE(Panel3->height(), 81);
  QCOMPARE(StatusBar1->height(), 26);
}

void StartupTest::narrowWindowKeepsEveryTabWithinReach() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet3 = Find<QWidget>(form, "TabSheet3");
  QTabBar* tabs = PageControl1->tabBar();
  // QTabBar keeps its scroll buttons as tool button children, told apart here by their arrow. The
  // result is null when there is no such button, so callers test it before use.
  const auto arrow = [tabs](Qt::ArrowType direction) -> QToolButton* {
    for (auto* button : tabs->findChildren<QToolButton*>()) {
      if (button->arrowType() == direction) return button;
    }
    return nullptr;
  };
  // At the designed width every tab shows, with no arrows.
  for (int index = 0; index < tabs->count(); ++index) {
    QVERIFY(tabs->rect().contains(tabs->tabRect(index)));
  }
  QVERIFY(arrow(Qt::RightArrow) == nullptr || !arrow(Qt::RightArrow)->isVisible());

  form.resize(330, form.height());
  QTRY_COMPARE(form.width(), 330);
  const int last = tabs->count() - 1;  // 关于
  // contains() asks for the whole rectangle, so a last tab that is only cut off counts as out of
  // reach too.
  QVERIFY(!tabs->rect().contains(tabs->tabRect(last)));
  // The arrows scroll the tabs until 关于 shows; a click on it opens it.
  QToolButton* right = arrow(Qt::RightArrow);
  QVERIFY(right != nullptr && right->isVisible());
  // Each click scrolls the bar, and the button goes disabled at the end. The limit of 10 keeps the
  // test from hanging if it never does.
  for (int click = 0; click < 10 && right->isEnabled(); ++click) {
    QTest::mouseClick(right, Qt::LeftButton);
  }
  const QRect about = tabs->tabRect(last);
  // The tab has to end to the left of both arrows, whichever comes first; otherwise the click at
  // its centre could land on a button. Its rectangle is read after the scrolling because scrolling
  // moves it.
  QVERIFY(about.right() <= qMin(right->x(), arrow(Qt::LeftArrow)->x()));
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, about.center());
  QCOMPARE(PageControl1->currentWidget(), TabSheet3);
}

void StartupTest::firstStartWritesTheDefaults() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  // This summary says 人格侵权 where the one for stored amounts says 人格权, so the wording also shows
  // which of the two was written.
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚50元 人格侵权100元"));
  // The amounts are read back from the store, because the caption alone would not show that the
  // defaults were saved.
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, 50);
  QCOMPARE(stored.personalityBase, 100);
  QVERIFY(program.platform.errors.isEmpty());
}

void StartupTest::laterStartShowsTheStoredSummary() {
  ProgramUnderTest program;
  // The amounts go in before the start, which is when they are read. They differ from the defaults
  // 50 and 100, so a start that wrote the defaults over them would be noticed.
  program.StoreBases(200, 300);
  QVERIFY(program.Start());
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚200元 人格权300元"));
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, 200);
  QCOMPARE(stored.personalityBase, 300);
  QVERIFY(program.platform.errors.isEmpty());
}

void StartupTest::unwritableStoreAtStart() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  // The store is blocked before the start, yet Start() must still succeed: the failure is reported
  // through the platform and the window comes up all the same.
  QVERIFY(MakeStoreUnwritable(program));
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* TabSheet2 = Find<QWidget>(form, "TabSheet2");
  auto* Edit2 = Find<QLineEdit>(form, "Edit2");
  auto* Edit5 = Find<QLineEdit>(form, "Edit5");
  auto* Label13 = Find<QLabel>(form, "Label13");
  auto* GGdate = Find<QCalendarWidget>(form, "GGdate");
  auto* DateTimePicker1 = Find<QDateEdit>(form, "DateTimePicker1");
  QCOMPARE(program.platform.errors,
           QStringList{StoreError(program, "Failed to create key \\Software\\Microsoft\\jishu.")});
  QCOMPARE(SpeedButtonjishu->text(), Utf8(kDesignCaption));
  QCOMPARE(form.focusWidget(), static_cast<QWidget*>(edtBd));

  // The fee computation reads the store and fails there, leaving the caption.
  TypeKeys(edtBd, QStringLiteral("1"));
  QCOMPARE(program.platform.errors.size(), 2);
  QCOMPARE(program.platform.errors.at(1), StoreError(program, "Failed to get data for 'lihun'"));
  QCOMPARE(SpeedButtonjishu->text(), Utf8(kDesignCaption));
  // No fee may appear when the amounts could not be read; an empty result is expected instead of
  // one computed from made-up amounts.
  QVERIFY(SpeedButton3->text().isEmpty());

  // The pages that need no store work.
  PageControl1->setCurrentWidget(TabSheet5);
  TypeKeys(Edit7, QStringLiteral("1000"));
  QCOMPARE(SpeedButton4->text(), QStringLiteral("50.00"));
  PageControl1->setCurrentWidget(TabSheet2);
  TypeKeys(Edit2, QStringLiteral("1"));
  // The box starts with "0" and the key is added after it, giving "01". That reads as one day, so
  // the calendar below must stand on the day after the picker's date.
  QCOMPARE(Edit2->text(), QStringLiteral("01"));
  QVERIFY(!Edit5->text().isEmpty());
  QVERIFY(!Label13->text().isEmpty());
  QCOMPARE(GGdate->selectedDate(), DateTimePicker1->date().addDays(1));
  // Still the two errors from the start and the fee box, so neither of the two other pages touched
  // the store.
  QCOMPARE(program.platform.errors.size(), 2);
  QVERIFY(program.platform.messages.isEmpty());
}

void StartupTest::startUpErrorBoxOutlivesARebuiltWindow() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  QTemporaryDir folder;
  const std::string storePath = folder.filePath(QStringLiteral("store/registry.sqlite3")).toStdString();
  QVERIFY(MakeStoreUnwritable(storePath));
  QStringList events;
  QPointer<QWindow> firstWindow;  // the native window first activated
  ModalPlatform platform;
  ProgramWindows windows = CreateProgramWindows(platform, storePath, LoadHolidays({}));
  TForm1& form = *windows.Form1;
  // The watch is set up before the window is shown, so that it cannot miss the first activation.
  const FirstActivationWatch activation(form);
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &form, [&](QWindow* window) {
    // Only the first native window is recorded. The QPointer turns null when that window is
    // destroyed, so the focus given to its replacement adds no event and the list stays at two
    // entries.
    if (firstWindow && window == firstWindow.data()) events << QStringLiteral("activated");
  });
  // While the error box is open, the main window's native window is replaced.
  platform.whileOpen.push_back([&] {
    events << QStringLiteral("box");
    RebuildNativeWindow(form);
  });

  form.show();
  // The native window exists only once show() has made it, so its handle cannot be taken earlier.
  // Until this line the focus handler above records nothing.
  firstWindow = form.windowHandle();
  form.activateWindow();
  QVERIFY(QTest::qWaitFor([&] { return activation.Seen(); }, 5000));

  // Qt had finished the activation before the box opened, so nothing of it
  // refers to the replaced window after the box has closed.
  QCOMPARE(events, (QStringList{QStringLiteral("activated"), QStringLiteral("box")}));
  // The pointer has cleared itself, which proves that the box really did outlive the first native
  // window; without this the test could pass with nothing replaced.
  QVERIFY(firstWindow.isNull());
  QCOMPARE(platform.errors,
           QStringList{QStringLiteral("Failed to create key \\Software\\Microsoft\\jishu.\n") +
                       QString::fromStdString(storePath)});
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(Find<QToolButton>(form, "SpeedButtonjishu")->text(), Utf8(kDesignCaption));
  TypeKeys(Find<QLineEdit>(form, "edtBd"), QStringLiteral("1"));
  // One more key gives one more error: the edit box still reaches the fee computation after the
  // rebuild.
  QCOMPARE(platform.errors.size(), 2);
}

void StartupTest::activationHandlerRunsOnce() {
  ProgramUnderTest program;
  program.StoreBases(200, 300);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  QVERIFY(program.Activated());
  // A caption that no activation would write: it shows whether one ran again.
  SpeedButtonjishu->setText(QStringLiteral("unchanged"));
  // The stored amounts are changed along with the caption, so a second run of the handler would
  // replace "unchanged" with some summary.
  program.Store().WriteBases(120, 130);

  // First the bare event, delivered at once by sendEvent(). The steps below then bring about real
  // activations through the window system, by changing windows and by hiding and showing.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&form, &activate);
  QCOMPARE(SpeedButtonjishu->text(), QStringLiteral("unchanged"));

  // Away to another window and back.
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(SpeedButtonjishu->text(), QStringLiteral("unchanged"));

  // Hidden and shown again.
  form.hide();
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(SpeedButtonjishu->text(), QStringLiteral("unchanged"));
  QVERIFY(program.platform.errors.isEmpty());
}

// The rows fix one rule: a full stop is added when the last byte sorts after "." (0x2E), and
// otherwise the text stays as it is. The columns hold bytes and not strings because code page 936
// text is not valid UTF-8.
void StartupTest::errorDisplayFullStop_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");
  QTest::newRow("letter") << QByteArray("abc") << QByteArray("abc.");
  QTest::newRow("full stop") << QByteArray("abc.") << QByteArray("abc.");
  QTest::newRow("apostrophe") << QByteArray("x'") << QByteArray("x'");
  // With no last byte to look at, the text stays empty and does not become a lone full stop.
  QTest::newRow("empty") << QByteArray() << QByteArray();
  QTest::newRow("digit") << QByteArray("abc1") << QByteArray("abc1.");
  // "/" is 0x2F, one above the full stop, and "-" in the next row is 0x2D, one below. Together
  // they pin the boundary. The Chinese row adds that bytes count as unsigned: 0xED taken as a
  // signed char would be negative and get no full stop.
  QTest::newRow("slash, just after the full stop") << QByteArray("a/") << QByteArray("a/.");
  QTest::newRow("hyphen, just before the full stop") << QByteArray("a-") << QByteArray("a-");
  QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
  QTest::newRow("closing parenthesis") << QByteArray("a)") << QByteArray("a)");
  QTest::newRow("exclamation mark") << QByteArray("a!") << QByteArray("a!");
  QTest::newRow("key path") << QByteArray("Failed to create key \\Software\\Microsoft\\jishu")
                            << QByteArray("Failed to create key \\Software\\Microsoft\\jishu.");
  // 出错 in code page 936: B3 F6 B4 ED; its last byte sorts after ".".
  QTest::newRow("chinese") << QByteArray("\xB3\xF6\xB4\xED") << QByteArray("\xB3\xF6\xB4\xED.");
}

void StartupTest::errorDisplayFullStop() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  const Text result = ErrorDisplayText(Text(message.toStdString()));
  QCOMPARE(QByteArray::fromStdString(result.Bytes()), shown);
}

void StartupTest::datePageInitialState() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* Edit2 = Find<QLineEdit>(form, "Edit2");
  auto* Edit5 = Find<QLineEdit>(form, "Edit5");
  auto* Label13 = Find<QLabel>(form, "Label13");
  auto* Label14 = Find<QLabel>(form, "Label14");
  auto* DateTimePicker1 = Find<QDateEdit>(form, "DateTimePicker1");
  auto* GGdate = Find<QCalendarWidget>(form, "GGdate");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  const QDate today = QDate::currentDate();
  QCOMPARE(Edit2->text(), QStringLiteral("0"));
  // The day count already reads "0", but the result stays empty: nothing is computed until the
  // user enters something.
  QVERIFY(Edit5->text().isEmpty());
  QVERIFY(Label13->text().isEmpty());
  QVERIFY(Label14->text().isEmpty());
  QCOMPARE(DateTimePicker1->date(), today);
  QCOMPARE(GGdate->selectedDate(), today);
  // The month on display is separate from the selected date in QCalendarWidget, so it is checked
  // on its own.
  QCOMPARE(GGdate->yearShown(), today.year());
  QCOMPARE(GGdate->monthShown(), today.month());
  // The three lists at item 0.
  QCOMPARE(ComboBox1->currentText(), Utf8("全额交纳"));
  QCOMPARE(ComboBox2->currentText(), Utf8("小写金额"));
  QCOMPARE(ComboBox3->currentText(), Utf8("小写金额"));
}

void StartupTest::editMenusInChinese_data() {
  QTest::addColumn<QString>("edit");
  // The C string serves twice, as the row's name and as its value, which QTest turns into a
  // QString for the column.
  for (const char* name : {"edtBd", "Edit7", "Edit2"}) QTest::newRow(name) << name;
}

void StartupTest::editMenusInChinese() {
  QFETCH(QString, edit);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  auto* box = program.Form1().findChild<QLineEdit*>(edit);
  QVERIFY(box != nullptr);
  // createStandardContextMenu() hands the menu to the caller, so it is deleted here.
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  // Undo, Redo, Cut, Copy, Paste, Delete, Select All, in Chinese: past the
  // mnemonic "(&U)" and the shortcut after the tab, no Latin letter is left.
  int items = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++items;
    // A text such as "撤消(&U)", a tab and "Ctrl+Z" is cut at the tab and then loses "(&U)". Both
    // would otherwise leave Latin letters and fail the check on a translated item.
    QString text = action->text().section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    QVERIFY2(!text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
             qPrintable(action->text()));
  }
  // Without this count a menu with no items would pass, since the loop would have nothing to
  // check.
  QVERIFY(items >= 7);
}

ZORVALIN_UI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
