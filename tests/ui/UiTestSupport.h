#pragma once
// The program's windows on the offscreen platform, on a temporary store, with
// a recording platform; the kinds of control the tests find in them by name;
// and the ways a user drives them: typing key by key, pasting, opening and
// closing a drop-down list.

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dates/HolidaySources.h"
#include "settings/BaseAmountStore.h"
#include "tests/ui/RecordingPlatform.h"
#include "tests/ui/StandInFace.h"
#include "ui/Design.h"
#include "ui/Program.h"

namespace zorvalin::test {

// A platform whose boxes and dialog run modal loops of their own, as the
// program's do. Each modal window, once open, runs the next action of
// whileOpen inside its loop; a box then closes, while the dialog stays open
// until an action closes it.
class ModalPlatform : public RecordingPlatform {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowModal(QDialog& dialog) override;

  std::deque<std::function<void()>> whileOpen;

 private:
  void RunBox();
  void RunNextAction();
};

// Whether the main window's first activation has run, FormActivate and the
// start-up steps added before the watch, seen through a step of its own.
class FirstActivationWatch {
 public:
  explicit FirstActivationWatch(TForm1& window);
  bool Seen() const { return *seen_; }

 private:
  std::shared_ptr<bool> seen_ = std::make_shared<bool>(false);
};

class ProgramUnderTest {
 public:
  ProgramUnderTest();
  // On a platform of the test's own.
  explicit ProgramUnderTest(RecordingPlatform& testPlatform);
  ~ProgramUnderTest();

  // Runs the program, from Create() on, as an installation does: the store
  // above as the machine-wide one, and a place for the user's own store.
  void UseOwnStorePlace();
  const std::string& OwnStorePath() const { return ownStorePath_; }

  // Puts amounts into the store before the program starts.
  void StoreBases(std::int32_t divorceBase, std::int32_t personalityBase);

  // The holidays the program starts with: the built-in arrangements alone
  // unless a test puts others here before Start(). The machine's own files
  // are never read.
  LoadedHolidays holidays = LoadHolidays({});

  // Creates the windows, not yet shown.
  void Create();
  // Creates the windows, shows the main window and waits for its first
  // activation and the answer to its banner check. Returns false when they
  // never came.
  bool Start();

  TForm1& Form1() { return *windows_.Form1; }
  TForm2& Form2() { return *windows_.Form2; }
  // The main window's first activation has run (after Create()).
  bool Activated() const { return activation_ && activation_->Seen(); }
  BaseAmountStore Store() const {
    return ownStorePath_.empty() ? BaseAmountStore(storePath_)
                                 : BaseAmountStore(StoreLocations(storePath_, ownStorePath_));
  }
  const std::string& StorePath() const { return storePath_; }

 private:
  std::unique_ptr<RecordingPlatform> ownPlatform_;

 public:
  RecordingPlatform& platform;

 private:
  QTemporaryDir folder_;
  std::string storePath_;
  std::string ownStorePath_;  // empty: the store above is used alone
  ProgramWindows windows_;
  std::optional<FirstActivationWatch> activation_;
};

// The window's control of that objectName, as the user's tools (a screen
// reader, an automation tool) find it, taken as the kind of control the test
// drives. A window without it ends the test program, naming the control.
template <class Control>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) {
    qFatal("%s has no %s named %s", qPrintable(window.objectName()), Control::staticMetaObject.className(),
           qPrintable(name));
  }
  return control;
}

// Makes the store's folder a regular file, so that nothing can be opened
// there. False when that could not be done.
bool MakeStoreUnwritable(const std::string& storePath);
inline bool MakeStoreUnwritable(const ProgramUnderTest& program) {
  return MakeStoreUnwritable(program.StorePath());
}

// A store's error as the error display shows it: the message, then the
// program's store on a line of its own.
QString StoreError(const ProgramUnderTest& program, const char* message);

// The colour a widget's text is drawn in.
QColor TextColour(const QWidget* widget);

// Types the text one key at a time into the widget.
void TypeKeys(QWidget* widget, const QString& text);

// Selects the edit's whole text, deletes it and types the text key by key.
void ReplaceText(QLineEdit* edit, const QString& text);

// Replaces the edit's whole text by a paste from the clipboard.
void Paste(QLineEdit* edit, const QString& text);

// Opens the list's drop-down, picks the item and closes it, as a user does.
void ChooseItem(QComboBox* list, int index);

// Turns the mouse wheel by a number of notches (positive: towards the user)
// over the widget's centre, delivered as the platform delivers a turn.
void TurnWheelOver(QWidget* widget, int notches);

// The darkest grey level (0 black .. 255 white) in the field that shows the
// list's chosen item, as drawn.
int DarkestLevelOfShownItem(QComboBox* list);

// A click that the target's window receives from the platform and routes to
// whatever widget lies under the target's centre.
void ClickThroughWindow(QWidget* target);

QString Utf8(const char* text);

// Replaces the window's native window, as Qt does when a child that draws
// through OpenGL (the banner browser's view) first joins it.
void RebuildNativeWindow(QWidget& window);

}  // namespace zorvalin::test

// A case built on a fault of the store's file (a folder or a cut file in its place, a store
// removed while the program runs) is skipped where the store is no file: the Windows build keeps
// the amounts in the registry, whose own faults its store tests cover.
#ifdef Q_OS_WIN
#define ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE() \
  QSKIP("The store is the registry here, which has no file to fault")
#else
#define ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE() static_cast<void>(0)
#endif

// The test program's entry point: an offscreen application set up as the
// program sets itself up (with the stand-in face ZORVALIN_TEST_FACE names),
// then the Qt Test class.
#define ZORVALIN_UI_TEST_MAIN(TestClass)                                                         \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication application(argc, argv);                                                        \
    zorvalin::SetUpApplication();                                                                \
    if (!zorvalin::test::UseStandInFaceFromEnvironment()) return 1;                              \
    TestClass test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                      \
  }
