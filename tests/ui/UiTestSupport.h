#pragma once
// The program's windows on the offscreen platform, on a temporary store, with
// a recording platform; and the ways a user drives them: typing key by key,
// pasting, opening and closing a drop-down list.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

#include "settings/BaseAmountStore.h"
#include "ui/Design.h"
#include "ui/Program.h"
#include "ui/RecordingPlatform.h"

namespace zorvalin::testing {

class ProgramUnderTest {
 public:
  ProgramUnderTest();
  ~ProgramUnderTest();

  // Puts amounts into the store before the program starts.
  void StoreBases(std::int32_t divorceBase, std::int32_t personalityBase);

  // Creates the windows, shows the main window and waits for its first
  // activation and the answer to its banner check. Returns false when they
  // never came.
  bool Start();

  TForm1& Form1() { return *windows_.Form1; }
  TForm2& Form2() { return *windows_.Form2; }
  BaseAmountStore Store() const { return BaseAmountStore(storePath_); }
  const std::string& StorePath() const { return storePath_; }

  RecordingPlatform platform;

 private:
  QTemporaryDir folder_;
  std::string storePath_;
  ProgramWindows windows_;
};

// Types the text one key at a time into the widget.
void TypeKeys(QWidget* widget, const QString& text);

// Selects the edit's whole text, deletes it and types the text key by key.
void ReplaceText(QLineEdit* edit, const QString& text);

// Replaces the edit's whole text by a paste from the clipboard.
void Paste(QLineEdit* edit, const QString& text);

// Opens the list's drop-down, picks the item and closes it, as a user does.
void ChooseItem(QComboBox* list, int index);

QString Utf8(const char* text);

}  // namespace zorvalin::testing

// The test program's entry point: an offscreen application set up as the
// program sets itself up, then the Qt Test class.
#define ZORVALIN_UI_TEST_MAIN(TestClass)                           \
  int main(int argc, char** argv) {                                \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))            \
      qputenv("QT_QPA_PLATFORM", "offscreen");                     \
    QApplication application(argc, argv);                          \
    zorvalin::SetUpApplication();                                  \
    TestClass test;                                                \
    return QTest::qExec(&test, argc, argv);                        \
  }
