// The base-amount dialog (起算基数设定), opened from the settings button and
// driven on the real widgets.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/RegistryAccessor.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// The message texts are compared whole with what the test platform recorded, so a change of
// wording in the dialog has to be made here too.
const char* const kParseMessage = "出错，请确认输入的是小写数字。操作被退回。";
const char* const kDivorceMessage = "离婚案件收费基数设定高于或低于法定数，操作被退回。";
const char* const kPersonalityMessage = "人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。";
// Its second half is worded differently from the caption written after a confirmation or a
// computation: 人格侵权 here, 人格权 there. The tests rely on that to tell an untouched button from one
// rewritten with the same figures 50 and 100.
const char* const kFirstRunCaption = "离婚50元 人格侵权100元";

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from its namesake ending in _data,
// while the plain private helpers are not run. Each test builds its own ProgramUnderTest, stores
// figures first where it needs them, calls Start(), then finds widgets by object name. Outcomes
// are read from three places: the widgets, the store, and the lists of messages, errors and
// questions the test platform keeps in place of real message boxes.
class BaseDialogTest : public QObject {
  Q_OBJECT

 private:
  // The click returns while the dialog is still open, so the caller can go on to fill in its
  // edits. Start() must have succeeded before this.
  static void OpenDialog(ProgramUnderTest& program) {
    QTest::mouseClick(Find<QToolButton>(program.Form1(), "SpeedButtonjishu"), Qt::LeftButton);
  }
  // Checking and storing happen within the click, so callers look at messages, store and
  // visibility straight afterwards without waiting. The dialog may still be open when this
  // returns: a refused figure or a failed write keeps it there.
  static void Confirm(ProgramUnderTest& program) {
    QTest::mouseClick(Find<QToolButton>(program.Form2(), "SpeedButton1"), Qt::LeftButton);
  }
  // Closes the dialog without storing, whatever the edits hold.
  static void GoBack(ProgramUnderTest& program) {
    QTest::mouseClick(Find<QToolButton>(program.Form2(), "SpeedButton2"), Qt::LeftButton);
  }

 private Q_SLOTS:
  void confirmedFigures_data();
  void confirmedFigures();
  void leadingZeroIsRewrittenByTheNextComputation();
  void openingShowsTheStoredFigures();
  void backButtonChangesNothing();
  void keyboard_data();
  void keyboard();
  void enterWithARefusedFigureKeepsTheDialogOpen();
  void storingRedoesTheResults();
  void captionAndFocus();
  void typingReplacesTheShownFigure();
  void focusReturnsToTheLastEdit();
  void storeFailureOnOpening();
  void repairFromTheWindow_data();
  void repairFromTheWindow();
  void storeFailureOnConfirming();
  void storeBeyondUse_data();
  void storeBeyondUse();
  void closingTheDialogDoesNotReactivate();
};

void BaseDialogTest::confirmedFigures_data() {
  // The column names are the link to confirmedFigures(), which fetches them by name; a renamed
  // column has to be renamed there as well.
  QTest::addColumn<QString>("divorce");
  QTest::addColumn<QString>("personality");
  QTest::addColumn<QString>("message");  // empty: no message
  QTest::addColumn<int>("storedDivorce");
  QTest::addColumn<int>("storedPersonality");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("stillOpen");

  // Stands for a refusal without a message as well as for success; the stillOpen column tells the
  // two apart.
  const QString none;
  const QString firstRun = Utf8(kFirstRunCaption);
  const QString parse = Utf8(kParseMessage);
  const QString divorceRange = Utf8(kDivorceMessage);
  const QString personalityRange = Utf8(kPersonalityMessage);

  // Refused: nothing stored, the caption kept, the dialog still open.
  QTest::newRow("divorce 49") << "49"
                              << "100" << divorceRange << 50 << 100 << firstRun << true;
  // 49 and 301 lie one outside the accepted range of 50 to 300. The bounds themselves are accepted
  // in the rows further down.
  QTest::newRow("divorce 301") << "301"
                               << "100" << divorceRange << 50 << 100 << firstRun << true;
  // The divorce figure 120 is in range, so the refusal can come only from the second figure. Its
  // range is 100 to 500, tried here one below and in the next row one above. A good first figure
  // must not be stored on its own: the store still holds 50.
  QTest::newRow("personality 99") << "120"
                                  << "99" << personalityRange << 50 << 100 << firstRun << true;
  QTest::newRow("personality 501") << "120"
                                   << "501" << personalityRange << 50 << 100 << firstRun << true;
  // Both figures are out of range, yet one message is expected, the one for the divorce figure.
  QTest::newRow("40 with 600: divorce first") << "40"
                                              << "600" << divorceRange << 50 << 100 << firstRun << true;
  // An empty or blank edit is refused silently, unlike letters, which bring the parse message.
  QTest::newRow("divorce empty") << ""
                                 << "200" << none << 50 << 100 << firstRun << true;
  QTest::newRow("divorce blank") << "   "
                                 << "200" << none << 50 << 100 << firstRun << true;
  // The empty divorce figure ends the confirmation before the letters in the other edit are
  // complained about, hence no parse message.
  QTest::newRow("divorce empty, personality letters") << ""
                                                      << "abc" << none << 50 << 100 << firstRun << true;
  QTest::newRow("divorce blank, personality empty") << "   "
                                                    << "" << none << 50 << 100 << firstRun << true;
  QTest::newRow("personality empty") << "120"
                                     << "" << none << 50 << 100 << firstRun << true;
  QTest::newRow("personality blank") << "120"
                                     << "   " << none << 50 << 100 << firstRun << true;
  QTest::newRow("letters") << "abc"
                           << "100" << parse << 50 << 100 << firstRun << true;
  QTest::newRow("personality letters") << "120"
                                       << "abc" << parse << 50 << 100 << firstRun << true;
  // 40 alone would bring the range message. The parse message wins because both texts must be read
  // as numbers before either range is looked at.
  QTest::newRow("parse before range") << "40"
                                      << "abc" << parse << 50 << 100 << firstRun << true;
  // 100.5 lies within the range, so it is refused for not being a whole number, not for its size.
  QTest::newRow("decimal personality") << "120"
                                       << "100.5" << parse << 50 << 100 << firstRun << true;
  QTest::newRow("decimal divorce") << "100.5"
                                   << "200" << parse << 50 << 100 << firstRun << true;
  // Spaces are accepted before the figure but not after it; compare the row with leading spaces
  // below.
  QTest::newRow("trailing space") << "60 "
                                  << "100" << parse << 50 << 100 << firstRun << true;
  // 4294967356 is 2^32 + 60. Cut to 32 bits it would become 60, an acceptable divorce figure, so
  // the row shows that overflow is refused and not wrapped round.
  QTest::newRow("beyond 32 bits") << "4294967356"
                                  << "100" << parse << 50 << 100 << firstRun << true;

  // Accepted: stored, the caption from the texts as typed, the dialog closed.
  QTest::newRow("leading spaces") << "   60"
                                  << "100" << none << 60 << 100 << Utf8("离婚   60元 人格权100元") << false;
  // The store gets the number 60 while the caption keeps the text 060. The next computation evens
  // this out, as leadingZeroIsRewrittenByTheNextComputation() shows.
  QTest::newRow("leading zero") << "060"
                                << "100" << none << 60 << 100 << Utf8("离婚060元 人格权100元") << false;
  QTest::newRow("plus sign") << "+60"
                             << "100" << none << 60 << 100 << Utf8("离婚+60元 人格权100元") << false;
  // Both hexadecimal prefixes are read: 0x64 is 100, and $1F4 is 256 + 240 + 4 = 500. The caption
  // still repeats the texts, not the decimal values.
  QTest::newRow("hexadecimal") << "0x64"
                               << "$1F4" << none << 100 << 500 << Utf8("离婚0x64元 人格权$1F4元") << false;
  QTest::newRow("upper bounds 300 500")
      << "300"
      << "500" << none << 300 << 500 << Utf8("离婚300元 人格权500元") << false;
  // The stored figures equal those of a first run, so here the store proves nothing; the changed
  // caption and the closed dialog show that the figures were accepted.
  QTest::newRow("lower bounds 50 100") << "50"
                                       << "100" << none << 50 << 100 << Utf8("离婚50元 人格权100元") << false;
  QTest::newRow("120 300") << "120"
                           << "300" << none << 120 << 300 << Utf8("离婚120元 人格权300元") << false;
}

void BaseDialogTest::confirmedFigures() {
  QFETCH(QString, divorce);
  QFETCH(QString, personality);
  QFETCH(QString, message);
  QFETCH(int, storedDivorce);
  QFETCH(int, storedPersonality);
  QFETCH(bool, stillOpen);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  // Nothing was stored before the start, so the program begins with 50 and 100. The rows that
  // expect a kept caption depend on this starting point.
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8(kFirstRunCaption));
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  QVERIFY(dialog.isVisible());

  ReplaceText(Edit1, divorce);
  ReplaceText(Edit2, personality);
  Confirm(program);

  // The whole list is compared, so a second message would fail the row too.
  QCOMPARE(program.platform.messages, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(program.platform.errors, QStringList());
  // The figures are read back from the store itself, not from what the dialog shows.
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, storedDivorce);
  QCOMPARE(stored.personalityBase, storedPersonality);
  // QTEST compares with the named column of the current row, which is why the caption is not
  // fetched above.
  QTEST(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), "caption");
  QCOMPARE(dialog.isVisible(), stillOpen);
  if (stillOpen) {
    // A refused figure stays as typed for the user to correct.
    QCOMPARE(Edit1->text(), divorce);
    QCOMPARE(Edit2->text(), personality);
  }
}

// The caption has two sources: the typed text right after a confirmation, and the stored number
// once a result is computed. With 060 the two differ, so the switch from one to the other becomes
// visible.
void BaseDialogTest::leadingZeroIsRewrittenByTheNextComputation() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  OpenDialog(program);
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit1"), QStringLiteral("060"));
  Confirm(program);
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚060元 人格权100元"));
  // One keystroke in the main window is enough to compute anew, which reads the store and rewrites
  // the caption from the number 60.
  TypeKeys(Find<QLineEdit>(program.Form1(), "edtBd"), QStringLiteral("1"));
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚60元 人格权100元"));
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButton5")->text(), QStringLiteral("60.00"));
}

void BaseDialogTest::openingShowsTheStoredFigures() {
  ProgramUnderTest program;
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  OpenDialog(program);
  QCOMPARE(Edit1->text(), QStringLiteral("120"));
  QCOMPARE(Edit2->text(), QStringLiteral("300"));

  // A refused figure stays in the edit while the dialog is open...
  ReplaceText(Edit1, QStringLiteral("7"));
  // 7 is below the lowest divorce figure, so the dialog stays open and the store keeps 120 and
  // 300.
  Confirm(program);
  QCOMPARE(Edit1->text(), QStringLiteral("7"));
  GoBack(program);
  QVERIFY(!dialog.isVisible());
  // ...and the next opening shows the store's figures again.
  OpenDialog(program);
  QCOMPARE(Edit1->text(), QStringLiteral("120"));
  QCOMPARE(Edit2->text(), QStringLiteral("300"));

  // Figures stored while the dialog is closed are what the next opening shows.
  GoBack(program);
  // This writes to the store behind the program's back. The dialog shows 250 and 450 only if it
  // reads the store at each opening and does not keep figures from an earlier one.
  program.Store().WriteBases(250, 450);
  OpenDialog(program);
  QCOMPARE(Edit1->text(), QStringLiteral("250"));
  QCOMPARE(Edit2->text(), QStringLiteral("450"));
  // One for each of the three openings in this test.
  QCOMPARE(program.platform.modalDialogsShown, 3);
}

void BaseDialogTest::backButtonChangesNothing() {
  ProgramUnderTest program;
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  const QString caption = SpeedButtonjishu->text();
  // With figures already stored, the program starts with the summary wording and not with the
  // first-run caption.
  QCOMPARE(caption, Utf8("离婚120元 人格权300元"));
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  auto* SpeedButton2 = Find<QToolButton>(dialog, "SpeedButton2");
  // Both new figures would be accepted if confirmed, so only the way of leaving the dialog keeps
  // them out of the store.
  ReplaceText(Edit1, QStringLiteral("200"));
  ReplaceText(Edit2, QStringLiteral("400"));
  QCOMPARE(SpeedButton2->text(), Utf8("返回"));
  GoBack(program);

  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, 120);
  QCOMPARE(stored.personalityBase, 300);
  QCOMPARE(SpeedButtonjishu->text(), caption);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());

  // The abandoned 200 and 400 must not survive in the edits either.
  OpenDialog(program);
  QCOMPARE(Edit1->text(), QStringLiteral("120"));
  QCOMPARE(Edit2->text(), QStringLiteral("300"));
}

void BaseDialogTest::keyboard_data() {
  QTest::addColumn<QString>("focus");  // where the key is pressed
  QTest::addColumn<int>("key");
  // 200 is the figure typed by keyboard(), 50 the default left in place when the key goes back.
  QTest::addColumn<int>("storedDivorce");  // 50: nothing stored
  QTest::newRow("Enter in an edit stores") << "Edit1" << int(Qt::Key_Return) << 200;
  QTest::newRow("keypad Enter stores") << "Edit2" << int(Qt::Key_Enter) << 200;
  QTest::newRow("Enter on 确定修改 stores") << "SpeedButton1" << int(Qt::Key_Return) << 200;
  QTest::newRow("Space on 确定修改 stores") << "SpeedButton1" << int(Qt::Key_Space) << 200;
  QTest::newRow("Escape goes back") << "Edit1" << int(Qt::Key_Escape) << 50;
  QTest::newRow("Enter on 返回 goes back") << "SpeedButton2" << int(Qt::Key_Return) << 50;
  QTest::newRow("Space on 返回 goes back") << "SpeedButton2" << int(Qt::Key_Space) << 50;
}

void BaseDialogTest::keyboard() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, storedDivorce);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  ReplaceText(Find<QLineEdit>(dialog, "Edit1"), QStringLiteral("200"));
  ReplaceText(Find<QLineEdit>(dialog, "Edit2"), QStringLiteral("400"));
  QWidget* target = Find<QWidget>(dialog, focus);
  // The focus is set explicitly because what Enter does depends on the widget that has it: on the
  // back button it must leave the dialog, not store.
  target->setFocus();
  QTest::keyClick(target, Qt::Key(key));

  // The dialog closes in every row, so its visibility cannot tell storing from going back; the
  // store and the caption do that.
  QVERIFY(!dialog.isVisible());
  QCOMPARE(program.Store().ReadBases().divorceBase, storedDivorce);
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(),
           storedDivorce == 50 ? Utf8(kFirstRunCaption) : Utf8("离婚200元 人格权400元"));
  QVERIFY(program.platform.messages.isEmpty());
}

// Enter has to pass the same checks as the button. It must not close the dialog on its own when
// the figure, here 40, is refused.
void BaseDialogTest::enterWithARefusedFigureKeepsTheDialogOpen() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  ReplaceText(Edit1, QStringLiteral("40"));
  QTest::keyClick(Edit1, Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  QCOMPARE(program.platform.messages, QStringList{Utf8(kDivorceMessage)});
  QCOMPARE(program.Store().ReadBases().divorceBase, 50);
}

// New amounts redo the results on the page: the halved divorce and
// personality fees of 100000 with 150 and 400.
void BaseDialogTest::storingRedoesTheResults() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  TypeKeys(Find<QLineEdit>(form, "edtBd"), QStringLiteral("100000"));
  ChooseItem(Find<QComboBox>(form, "ComboBox1"), 1);
  // Half of the default divorce base of 50. This fixes the state before the dialog is opened, so
  // the later 75.00 is known to be a change.
  QCOMPARE(Find<QToolButton>(form, "SpeedButton5")->text(), QStringLiteral("25.00"));
  OpenDialog(program);
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit1"), QStringLiteral("150"));
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit2"), QStringLiteral("400"));
  Confirm(program);

  // Nothing was typed in the main window since, so the confirmation alone has redone the results.
  // 75.00 is half of the new base of 150.
  QCOMPARE(Find<QToolButton>(form, "SpeedButton5")->text(), QStringLiteral("75.00"));
  // 450.00 is half of 900: the base of 400 and another 500 for the amount.
  QCOMPARE(Find<QToolButton>(form, "SpeedButton6")->text(), QStringLiteral("450.00"));
  QCOMPARE(Find<QToolButton>(form, "SpeedButtonjishu")->text(), Utf8("离婚150元 人格权400元"));
  QVERIFY(program.platform.errors.isEmpty());
}

void BaseDialogTest::captionAndFocus() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm2& dialog = program.Form2();
  auto* SpeedButton1 = Find<QToolButton>(dialog, "SpeedButton1");
  auto* SpeedButton2 = Find<QToolButton>(dialog, "SpeedButton2");
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  // The dialog object exists before its first opening, so its widgets can be looked up while it is
  // still hidden.
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.windowTitle(), Utf8("起算基数设定"));
  QCOMPARE(SpeedButton1->text(), Utf8("确定修改"));
  QCOMPARE(SpeedButton2->text(), Utf8("返回"));

  OpenDialog(program);
  // Focus settles only once the window is active, which the window system may report later; hence
  // this wait and the retrying comparison after it.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // The first focus is on Edit2, not Edit1, and the Tab order runs on from there.
  QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit2));
  QTest::keyClick(Edit2, Qt::Key_Tab);
  QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit1));
  // Then the buttons, and round again.
  QTest::keyClick(Edit1, Qt::Key_Tab);
  QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(SpeedButton1));
  QTest::keyClick(SpeedButton1, Qt::Key_Tab);
  QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(SpeedButton2));
  QTest::keyClick(SpeedButton2, Qt::Key_Tab);
  QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit2));
}

void BaseDialogTest::typingReplacesTheShownFigure() {
  // The edit that gets the focus selects its whole text, so a figure typed
  // at once replaces the stored one.
  ProgramUnderTest program;
  QVERIFY(program.Start());
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit2));
  // The keys are typed without clearing the edit first, unlike with ReplaceText. If the text were
  // not selected, the digits would be added to the stored 100.
  TypeKeys(Edit2, QStringLiteral("200"));
  QCOMPARE(Edit2->text(), QStringLiteral("200"));
  // Reaching Edit1 by Tab must select its text too, so that 80 replaces the stored 50.
  QTest::keyClick(Edit2, Qt::Key_Tab);
  TypeKeys(Edit1, QStringLiteral("80"));
  QCOMPARE(Edit1->text(), QStringLiteral("80"));
  Confirm(program);
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚80元 人格权200元"));
}

// The same dialog object serves each opening, so the edit left last gets the focus again. The
// click on the back button must not take the focus with it, or the second opening would not start
// in Edit1.
void BaseDialogTest::focusReturnsToTheLastEdit() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm2& dialog = program.Form2();
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  OpenDialog(program);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit2));
  QTest::keyClick(Edit2, Qt::Key_Tab);
  QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit1));
  GoBack(program);
  QVERIFY(!dialog.isVisible());

  OpenDialog(program);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(Edit1));
}

void BaseDialogTest::storeFailureOnOpening() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  QVERIFY(program.Start());
  // This comes after Start(), so the start still has a working store and the error belongs to the
  // opening alone.
  QVERIFY(MakeStoreUnwritable(program));
  OpenDialog(program);
  // A message that ends in "'" gets no full stop.
  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to get data for 'lihun'")});
  // The dialog opens all the same, with the defaults.
  QVERIFY(program.Form2().isVisible());
  // The failed read is reported but does not stop the dialog from being shown.
  QCOMPARE(program.platform.modalDialogsShown, 1);
  QCOMPARE(Find<QLineEdit>(program.Form2(), "Edit1")->text(), QStringLiteral("50"));
  QCOMPARE(Find<QLineEdit>(program.Form2(), "Edit2")->text(), QStringLiteral("100"));
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8(kFirstRunCaption));
  QVERIFY(program.platform.messages.isEmpty());
}

// A store that no longer gives its amounts is repaired from the window: the
// store removed while the program runs (a keystroke's read then makes
// nothing), and a key left without its values.
void BaseDialogTest::repairFromTheWindow_data() {
  QTest::addColumn<bool>("removeWhileRunning");
  QTest::newRow("store removed while running") << true;
  QTest::newRow("key without values") << false;
}

void BaseDialogTest::repairFromTheWindow() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  QFETCH(bool, removeWhileRunning);
  ProgramUnderTest program;
  const QString lihun = StoreError(program, "Failed to get data for 'lihun'");
  // Made before the start, so the program finds the key already there but neither figure in it.
  if (!removeWhileRunning) RegistryAccessor(program.StorePath()).CreateKey("\\Software\\Microsoft\\jishu");
  QVERIFY(program.Start());
  if (removeWhileRunning) {
    // SQLite may keep recent changes in the -wal file beside the database, with -shm as its index.
    // All three names are removed so that nothing of the old store remains; a name that does not
    // exist is simply passed over.
    for (const char* suffix : {"", "-wal", "-shm"})
      QFile::remove(QString::fromStdString(program.StorePath()) + suffix);
  }
  // Whatever the start reported is dropped, so the next comparison covers the keystroke alone.
  program.platform.errors.clear();
  auto* edtBd = Find<QLineEdit>(program.Form1(), "edtBd");
  TypeKeys(edtBd, QStringLiteral("1"));
  QCOMPARE(program.platform.errors, QStringList{lihun});
  // The read made nothing: no file, or still the key without values.
  QCOMPARE(QFile::exists(QString::fromStdString(program.StorePath())), !removeWhileRunning);
  // Gives the text of the read error, or an empty string when the store can be read.
  const auto readError = [&] {
    try {
      program.Store().ReadBases();
    } catch (const RegistryError& error) {
      return QString::fromStdString(error.what());
    }
    return QString();
  };
  QCOMPARE(readError(), QStringLiteral("Failed to get data for 'lihun'"));

  program.platform.errors.clear();
  OpenDialog(program);
  // Opening the dialog reports the same error once more but does not repair anything; the repair
  // comes with the confirmation below.
  QCOMPARE(program.platform.errors, QStringList{lihun});
  QVERIFY(program.Form2().isVisible());
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit1"), QStringLiteral("120"));
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit2"), QStringLiteral("300"));
  Confirm(program);
  QVERIFY(!program.Form2().isVisible());
  // An empty text means the read now succeeds: confirming has made whatever was missing, be it the
  // values or the whole store.
  QCOMPARE(readError(), QString());
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, 120);
  QCOMPARE(stored.personalityBase, 300);

  program.platform.errors.clear();
  // Another keystroke takes the same path that failed before, and this time it has to read the new
  // figures without an error.
  TypeKeys(edtBd, QStringLiteral("0"));
  QCOMPARE(program.platform.errors, QStringList{});
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), Utf8("离婚120元 人格权300元"));
}

void BaseDialogTest::storeFailureOnConfirming() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  const QString caption = Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text();
  OpenDialog(program);
  TForm2& dialog = program.Form2();
  auto* Edit1 = Find<QLineEdit>(dialog, "Edit1");
  auto* Edit2 = Find<QLineEdit>(dialog, "Edit2");
  // The store becomes unwritable only after the dialog has opened, so the single error expected
  // below is the one from writing.
  QVERIFY(MakeStoreUnwritable(program));
  ReplaceText(Edit1, QStringLiteral("200"));
  ReplaceText(Edit2, QStringLiteral("400"));
  Confirm(program);

  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to set data for 'lihun'")});
  QVERIFY(program.platform.messages.isEmpty());
  // After a failed write the dialog stays open with the typed figures, and the main window keeps
  // the old caption, since nothing new was stored.
  QVERIFY(dialog.isVisible());
  QCOMPARE(Find<QToolButton>(program.Form1(), "SpeedButtonjishu")->text(), caption);
  QCOMPARE(Edit1->text(), QStringLiteral("200"));
}

// A store that cannot be used: its error names the reason and the way out.
// In the user's own place the dialog's OK asks, then sets the file aside
// under a dated name (never deleted, byte for byte) and stores the figures in
// a new store; the machine-wide store's error names the administrator's
// command, and the file stays as it was.
enum class Damage { Folder, Truncated, ForeignDatabase, TextFile };
// Qt Test keeps column values in QVariant, so the enum has to be known to the meta-type system
// before it can be a column.
Q_DECLARE_METATYPE(Damage)

void BaseDialogTest::storeBeyondUse_data() {
  QTest::addColumn<Damage>("damage");
  QTest::addColumn<bool>("ownPlace");
  QTest::addColumn<QString>("reason");
  // A folder, a text file and another program's database share this reason; only the truncated
  // store is reported as damaged.
  const QString notStore = Utf8("不是设置库文件");
  QTest::newRow("own: folder") << Damage::Folder << true << notStore;
  QTest::newRow("own: truncated") << Damage::Truncated << true << Utf8("文件已损坏");
  QTest::newRow("own: another program's database") << Damage::ForeignDatabase << true << notStore;
  QTest::newRow("own: text file") << Damage::TextFile << true << notStore;
  QTest::newRow("machine: truncated") << Damage::Truncated << false << Utf8("文件已损坏");
  QTest::newRow("machine: another program's database") << Damage::ForeignDatabase << false << notStore;
  QTest::newRow("machine: text file") << Damage::TextFile << false << notStore;
}

void BaseDialogTest::storeBeyondUse() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  QFETCH(Damage, damage);
  QFETCH(bool, ownPlace);
  QFETCH(QString, reason);
  ProgramUnderTest program;
  program.UseOwnStorePlace();
  const QString own = QString::fromStdString(program.OwnStorePath());
  const QString machine = QString::fromStdString(program.StorePath());
  // 120 and 300 differ from the 90 and 250 confirmed later, so the last read cannot mistake old
  // figures for new ones.
  if (ownPlace) program.StoreBases(120, 300);
  const QString path = ownPlace ? own : machine;
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  // The exact bytes put at the store's path, kept to prove later that the file was not altered. It
  // stays empty for the folder, which is checked by its kind instead.
  QByteArray before;
  switch (damage) {
    case Damage::Folder:
      QVERIFY(QDir().mkdir(path));
      break;
    case Damage::Truncated:
    case Damage::ForeignDatabase: {
      // A sound store of the program's own, whole in its file.
      const QString sound = QFileInfo(path).path() + QStringLiteral("/sound.sqlite3");
      // With a rollback journal the committed data is in the database file itself. In write-ahead
      // mode part of it could sit in a second file, and the bytes read below would not be the
      // whole store.
      RegistryAccessor registry(sound.toStdString(), StoreOptions{.journal = StoreJournal::Rollback});
      QVERIFY(registry.OpenKey("\\Software\\Microsoft\\jishu", true));
      registry.WriteInteger("lihun", 80);
      registry.WriteInteger("renge", 200);
      registry.CloseKey();
      QFile whole(sound);
      QVERIFY(whole.open(QIODevice::ReadOnly));
      before = whole.readAll();
      // Without more than 4096 bytes, cutting at 4096 would remove nothing and the truncated rows
      // would test a sound store.
      QVERIFY(before.size() > 4096);
      // Both kinds start from the same sound bytes. The first loses the pages after the first one;
      // the second keeps its length, because four bytes at offset 68, where SQLite's header holds
      // the application ID, are exchanged for four others.
      if (damage == Damage::Truncated) {
        // Cut short after its first page.
        before.truncate(4096);
      } else {
        // Another program's database: the same, under another program's mark.
        before.replace(68, 4, "Othr");
      }
      break;
    }
    // The text even names usable figures, but they must not be picked up from a file that is no
    // store.
    case Damage::TextFile:
      before = "lihun=120\nrenge=300\n";
      break;
  }
  // The folder is already in place and cannot be opened for writing. For the others, the file
  // object closes at the end of this block, so the bytes are on disk before the program starts.
  if (damage != Damage::Folder) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
  }
  // The reason comes first, then the way out, which depends on whose store it is: the dialog for
  // the user's own, the administrator's command for the shared one.
  const QString trouble =
      Utf8("设置库无法使用：") + reason + u'\n' +
      (ownPlace ? Utf8("在起算基数设定中确定修改，即可将原文件改名留存，以所填基数新建设置库")
                : Utf8("请管理员运行 zorvalin-cli bases --repair "
                       "修复（原文件改名留存，写入默认基数；另加 --set 离婚基数 "
                       "人格权基数 则写入所给基数）"));
  // Builds the full error text: the failed operation, the path, the reason and the way out, each
  // on its own line.
  const auto error = [&](const char* message) { return Utf8(message) + u'\n' + path + u'\n' + trouble; };
  QVERIFY(program.Start());
  // An unusable store is reported once at the start, and the program still comes up.
  QCOMPARE(program.platform.errors, QStringList{error("Failed to create key \\Software\\Microsoft\\jishu.")});

  program.platform.errors.clear();
  // Prepares a yes to the question about renaming the file. It is set for the machine-wide store
  // too, where the test shows that no question is asked at all.
  program.platform.confirmAnswer = true;
  OpenDialog(program);
  QCOMPARE(program.platform.errors, QStringList{error("Failed to get data for 'lihun'")});
  program.platform.errors.clear();
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit1"), QStringLiteral("90"));
  ReplaceText(Find<QLineEdit>(program.Form2(), "Edit2"), QStringLiteral("250"));
  Confirm(program);
  const QString aside =
      path + QStringLiteral(".damaged-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  // For the machine-wide store the confirmation fails like any other write: one error, the dialog
  // still open, the bytes unchanged and no renamed copy beside them.
  if (!ownPlace) {
    QCOMPARE(program.platform.errors, QStringList{error("Failed to set data for 'lihun'")});
    QVERIFY(program.platform.questions.isEmpty());
    QVERIFY(program.Form2().isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(!QFileInfo::exists(aside));
    return;
  }
  // The question gives both the present path and the new name, so the user sees where the old file
  // goes before agreeing.
  QCOMPARE(program.platform.questions,
           QStringList{Utf8("设置库无法使用：") + reason + u'\n' + path + Utf8("\n将其改名为 ") + aside +
                       Utf8(" 留存，并以所填基数新建设置库？")});
  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(!program.Form2().isVisible());
  // A folder is renamed as a whole, so it must turn up as a folder under the new name.
  if (damage == Damage::Folder) {
    QVERIFY(QFileInfo(aside).isDir());
  } else {
    QFile file(aside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }
  auto* SpeedButtonjishu = Find<QToolButton>(program.Form1(), "SpeedButtonjishu");
  QCOMPARE(SpeedButtonjishu->text(), Utf8("离婚90元 人格权250元"));
  // The tooltip says which store is in use and that deleting the user's own file leads back to the
  // shared one, so both paths have to appear in it.
  QCOMPARE(SpeedButtonjishu->toolTip(), Utf8("点击此处，设置起算基数\n基数取自本用户自己的设置库 ") + own +
                                            Utf8("；删除该文件即改用本机共用的设置库 ") + machine);
  // A computation reads the store again, which shows that the new one works beyond the moment it
  // was made.
  TypeKeys(Find<QLineEdit>(program.Form1(), "edtBd"), QStringLiteral("1"));
  QVERIFY(program.platform.errors.isEmpty());
  const BaseAmounts stored = program.Store().ReadBases();
  QCOMPARE(stored.divorceBase, 90);
  QCOMPARE(stored.personalityBase, 250);
}

void BaseDialogTest::closingTheDialogDoesNotReactivate() {
  // The first-run caption differs from the summary a second activation would
  // write, so it shows whether the activation handler ran again.
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  QCOMPARE(SpeedButtonjishu->text(), Utf8(kFirstRunCaption));
  // Two rounds, so that a later opening and closing is covered as well as the first.
  for (int opening = 0; opening < 2; ++opening) {
    OpenDialog(program);
    QVERIFY(QTest::qWaitForWindowActive(&program.Form2()));
    GoBack(program);
    // The main window is activated explicitly and waited for, so an activation handler that ran
    // again would have had its chance to change the caption before the comparison.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(SpeedButtonjishu->text(), Utf8(kFirstRunCaption));
  }
  QVERIFY(program.platform.errors.isEmpty());
}

// The macro supplies the main function for this test class. The moc output is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation
// unit.
ZORVALIN_UI_TEST_MAIN(BaseDialogTest)
#include "BaseDialogTest.moc"
