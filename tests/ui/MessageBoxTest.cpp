// The program's own message boxes and its modal dialog on the real widgets:
// caption, button, place on the screen, and the window they stay above.

#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "tests/ui/UiTestSupport.h"
#include "ui/QtPlatform.h"

using namespace zorvalin;
using namespace zorvalin::testing;

class MessageBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxes_data();
  void boxes();
  void boxStaysAboveARebuiltParent();
  void dialogStaysAboveTheWindowItWasOpenedFrom();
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

  const auto box = NewMessageBox(&form, static_cast<QMessageBox::Icon>(icon),
                                 Utf8("填写有误，系统恢复默认值"));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));

  QCOMPARE(box->windowTitle(), QStringLiteral("Zorvalin"));
  QCOMPARE(box->text(), Utf8("填写有误，系统恢复默认值"));
  QCOMPARE(static_cast<int>(box->icon()), icon);
  QCOMPARE(box->buttons().size(), 1);
  QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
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

ZORVALIN_UI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
