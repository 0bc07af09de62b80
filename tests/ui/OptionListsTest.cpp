// The option lists of the fee pages (payment mode, display mode): however the
// current item changes (the arrow keys, a pick in the drop-down; the wheel over
// a focused list is driven in CaseFeePageTest), the page shows the results for
// what the list reads.

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// Everything the page shows: every caption and label, with whether it is
// shown (the "50%" mark of a halved fee is a label shown or hidden).
QStringList PageState(const QWidget& page) {
  QStringList state;
  for (const QToolButton* button : page.findChildren<QToolButton*>()) {
    state << button->objectName() + u'=' + button->text();
  }
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    state << label->objectName() + u'=' + label->text() + (label->isVisibleTo(&page) ? u'+' : u'-');
  }
  return state;
}

}  // namespace

class OptionListsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void changedInPlaceRecomputes_data();
  void changedInPlaceRecomputes();
  void closeUpWithoutChangeRecomputes();
};

void OptionListsTest::changedInPlaceRecomputes_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("list");
  QTest::newRow("case fees, payment mode") << "TabSheet1"
                                           << "edtBd"
                                           << "ComboBox1";
  QTest::newRow("case fees, display mode") << "TabSheet1"
                                           << "edtBd"
                                           << "ComboBox2";
  QTest::newRow("application fees, display mode") << "TabSheet5"
                                                  << "Edit7"
                                                  << "ComboBox3";
  QTest::newRow("other fees, display mode") << "TabSheet9"
                                            << "Edit8"
                                            << "ComboBox4";
}

void OptionListsTest::changedInPlaceRecomputes() {
  QFETCH(QString, page);
  QFETCH(QString, box);
  QFETCH(QString, list);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  QWidget* tab = Find<QWidget>(form, page);
  Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(tab);
  auto* amountBox = Find<QLineEdit>(form, box);
  auto* options = Find<QComboBox>(form, list);
  TypeKeys(amountBox, QStringLiteral("150000"));
  const QStringList first = PageState(*tab);
  // What the page shows for the second item, picked in the drop-down.
  ChooseItem(options, 1);
  const QStringList second = PageState(*tab);
  QVERIFY(second != first);
  ChooseItem(options, 0);
  QCOMPARE(PageState(*tab), first);

  // The arrow keys on the focused list, the window active again after the
  // drop-downs.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  options->setFocus();
  QTest::keyClick(options, Qt::Key_Down);
  QCOMPARE(options->currentIndex(), 1);
  QCOMPARE(PageState(*tab), second);
  QCOMPARE(form.focusWidget(), static_cast<QWidget*>(options));  // so that the next key turns it again
  QTest::keyClick(options, Qt::Key_Up);
  QCOMPARE(PageState(*tab), first);

  QVERIFY(program.platform.errors.isEmpty());
}

// A drop-down closed on the item it already had still computes, as it always
// has, and the focus returns to the amount box.
void OptionListsTest::closeUpWithoutChangeRecomputes() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  TypeKeys(edtBd, QStringLiteral("150000"));
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  SpeedButton3->setText(QString());
  ChooseItem(ComboBox1, 0);
  QCOMPARE(SpeedButton3->text(), QStringLiteral("3300.00"));
  QTRY_COMPARE(form.focusWidget(), static_cast<QWidget*>(edtBd));
}

ZORVALIN_UI_TEST_MAIN(OptionListsTest)
#include "OptionListsTest.moc"
