#include "ui/Program.h"

#include <QApplication>

#include "settings/BaseAmountStore.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/QtPlatform.h"
#include "ui/Resources.h"
#include "ui/TextBridge.h"

namespace zorvalin {

void SetUpApplication() {
  LoadResources();
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvalin.png")));
  InstallFontSubstitutions();
}

ProgramWindows CreateProgramWindows(Platform& platform, const std::string& storePath) {
  ProgramWindows windows;
  const BaseAmountStore store(storePath);
  windows.Form1 = std::make_unique<TForm1>(platform, store);
  TForm1* form1 = windows.Form1.get();
  RunGuarded(platform, form1, [form1] { form1->FormCreate(); });
  windows.Form2 = std::make_unique<TForm2>(
      platform, store,
      [form1](const Text& caption) { form1->SpeedButtonjishu->setText(ToQString(caption)); });
  form1->SetDialog(windows.Form2.get());
  return windows;
}

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  SetUpApplication();
  QtPlatform platform;
  try {
    ProgramWindows windows = CreateProgramWindows(platform, DefaultStorePath());
    windows.Form1->show();
    windows.Form1->activateWindow();
    application.exec();
  } catch (...) {
    // A failure to build the windows: shown, and the program ends.
    ShowException(platform, nullptr, std::current_exception());
  }
  return 0;
}

}  // namespace zorvalin
