// The program's own message boxes and its modal dialog on the real widgets:
// caption, button, place on the screen, and the window they stay above; and
// every modal path going on when the main window's native window is replaced
// while a box or the dialog is open (the banner browser makes Qt do so).

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "tests/ui/UiTestSupport.h"
#include "ui/QtPlatform.h"

using namespace zorvalin;
using namespace zorvalin::test;

class MessageBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxes_data();
  void boxes();
  void boxStaysAboveARebuiltParent();
  void dialogStaysAboveTheWindowItWasOpenedFrom();
  void datePageMessageOutlivesARebuiltWindow();
  void dialogAndItsBoxesOutliveARebuiltWindow();
};

void MessageBoxTest::boxes_data() {
  QTest::addColumn<int>("icon");
  QTest::newRow("message, no icon") << static_cast<int>(QMessageBox::NoIcon);
  QTest::newRow("error display") << static_cast<int>(QMessageBox::Critical);
}

void MessageBoxTest::boxes() {
  QFETCH(int, icon);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  // The main window lies off the screen's centre, as designed.
  QCOMPARE(form.pos(), QPoint(256, 154));

  const auto box =
      NewMessageBox(&form, static_cast<QMessageBox::Icon>(icon), Utf8("填写有误，系统恢复默认值"));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));

  QCOMPARE(box->windowTitle(), QStringLiteral("Zorvalin"));
  QCOMPARE(box->text(), Utf8("填写有误，系统恢复默认值"));
  QCOMPARE(static_cast<int>(box->icon()), icon);
  QCOMPARE(box->buttons().size(), 1);
  QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
  QCOMPARE(box->buttons().front()->text(), Utf8("确定"));
  // Centred on the screen, not on the main window.
  const QPoint screenCentre = form.screen()->availableGeometry().center();
  const QPoint boxCentre = box->frameGeometry().center();
  QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 2,
           qPrintable(QStringLiteral("box centre %1,%2").arg(boxCentre.x()).arg(boxCentre.y())));
  QCOMPARE(box->windowHandle()->transientParent(), form.windowHandle());
}

void MessageBoxTest::boxStaysAboveARebuiltParent() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  const auto box = NewMessageBox(&form, QMessageBox::Critical, QStringLiteral("x"));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  const QPointer<QWindow> first = form.windowHandle();

  RebuildNativeWindow(form);

  QVERIFY(first.isNull());
  QTRY_COMPARE(box->windowHandle()->transientParent(), form.windowHandle());
  QVERIFY(box->isVisible());
}

void MessageBoxTest::dialogStaysAboveTheWindowItWasOpenedFrom() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  TForm2& dialog = program.Form2();
  QVERIFY(dialog.parentWidget() == nullptr);

  StayAbove stayAbove(dialog, &form);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.windowHandle()->transientParent(), form.windowHandle());
  // The dialog keeps its designed place.
  QCOMPARE(dialog.pos(), QPoint(366, 269));

  RebuildNativeWindow(form);

  QTRY_COMPARE(dialog.windowHandle()->transientParent(), form.windowHandle());
  QCOMPARE(dialog.pos(), QPoint(366, 269));
  dialog.hide();
}

void MessageBoxTest::datePageMessageOutlivesARebuiltWindow() {
  ModalPlatform platform;
  ProgramUnderTest program(platform);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet2 = Find<QWidget>(form, "TabSheet2");
  auto* DateTimePicker1 = Find<QDateEdit>(form, "DateTimePicker1");
  auto* Edit2 = Find<QLineEdit>(form, "Edit2");
  auto* Edit5 = Find<QLineEdit>(form, "Edit5");
  PageControl1->setCurrentWidget(TabSheet2);
  DateTimePicker1->setDate(QDate(2007, 10, 1));
  Edit2->setFocus();
  Edit2->selectAll();
  platform.whileOpen.push_back([&] { RebuildNativeWindow(form); });

  // A letter typed as the platform delivers it, through the window.
  QTest::keyClick(form.windowHandle(), Qt::Key_A);

  QCOMPARE(platform.messages.size(), 1);
  QCOMPARE(platform.messages[0].section(u'\n', 0, 0), Utf8("填写有误，系统恢复默认值"));
  QVERIFY(platform.whileOpen.empty());
  QCOMPARE(Edit2->text(), QStringLiteral("0"));
  QCOMPARE(Edit5->text(), Utf8("2007年10月1日"));
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  Edit2->setFocus();
  TypeKeys(Edit2, QStringLiteral("5"));
  QCOMPARE(Edit5->text(), Utf8("2007年10月6日"));
}

void MessageBoxTest::dialogAndItsBoxesOutliveARebuiltWindow() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ModalPlatform platform;
  ProgramUnderTest program(platform);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  auto* SpeedButton1 = Find<QToolButton>(dialog, "SpeedButton1");
  auto* SpeedButton2 = Find<QToolButton>(dialog, "SpeedButton2");
  const QString caption = SpeedButtonjishu->text();
  // The dialog opened by a click on the main window; inside it, the parse
  // message, then a store error on confirming; each time the main window's
  // native window is replaced while the dialog or the box is open.
  platform.whileOpen.push_back([&] {
    RebuildNativeWindow(form);
    ReplaceText(Edit1, QStringLiteral("abc"));
    ClickThroughWindow(SpeedButton1);
    QVERIFY(MakeStoreUnwritable(program));
    ReplaceText(Edit1, QStringLiteral("60"));
    ClickThroughWindow(SpeedButton1);
    ClickThroughWindow(SpeedButton2);
  });
  platform.whileOpen.push_back([&] { RebuildNativeWindow(form); });  // the parse message
  platform.whileOpen.push_back([&] { RebuildNativeWindow(form); });  // the store error

  ClickThroughWindow(SpeedButtonjishu);

  QVERIFY(platform.whileOpen.empty());
  QCOMPARE(platform.modalDialogsShown, 1);
  QCOMPARE(platform.messages, QStringList{Utf8("出错，请确认输入的是小写数字。操作被退回。")});
  QCOMPARE(platform.errors, QStringList{StoreError(program, "Failed to set data for 'lihun'")});
  QVERIFY(!dialog.isVisible());
  QCOMPARE(SpeedButtonjishu->text(), caption);
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  PageControl1->setCurrentWidget(TabSheet5);
  TypeKeys(Edit7, QStringLiteral("1000"));
  QCOMPARE(SpeedButton4->text(), QStringLiteral("50.00"));
}

ZORVALIN_UI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
