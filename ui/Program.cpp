#include "ui/Program.h"

#include <utility>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "settings/BaseAmountStore.h"
#include "ui/DataFileNotice.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/QtPlatform.h"
#include "ui/Resources.h"
#include "ui/StartupTrace.h"

namespace zorvalin {

namespace {

// Qt's own texts (an edit's context menu, the standard buttons) in Chinese,
// as the whole interface is. Without the translations installed they stay
// in English.
void LoadQtTranslations() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void SetUpApplication() {
  LoadResources();
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvalin.png")));
  InstallFontSubstitutions();
  LoadQtTranslations();
}

ProgramWindows CreateProgramWindows(Platform& platform, const StoreLocations& stores, LoadedHolidays holidays,
                                    LoadedRates rates) {
  ProgramWindows windows;
  const BaseAmountStore store(stores);
  windows.Form1 =
      std::make_unique<TForm1>(platform, store, std::move(holidays.calendar), std::move(rates.tables));
  TForm1* form1 = windows.Form1.get();
  std::vector<DataFileProblem> problems = std::move(holidays.problems);
  problems.insert(problems.end(), rates.problems.begin(), rates.problems.end());
  TellDataFileProblemsAfterFirstActivation(platform, *form1, problems);
  RunGuarded(platform, form1, [form1] { form1->FormCreate(); });
  windows.Form2 = std::make_unique<TForm2>(platform, store);
  form1->SetDialog(windows.Form2.get());
  return windows;
}

int RunProgram(int argc, char** argv) {
  MarkStartup("main");
  QApplication application(argc, argv);
  MarkStartup("application");
  SetUpApplication();
  QtPlatform platform;
  try {
    // Read once, before the windows: the built-in arrangements and rates, then
    // the system's and the user's files.
    ProgramWindows windows =
        CreateProgramWindows(platform, InstalledStoreLocations(), LoadHolidays(), LoadRates(RateFilePaths()));
    MarkStartup("windows");
    windows.Form1->show();
    MarkStartup("shown");
    windows.Form1->activateWindow();
    application.exec();
  } catch (...) {
    // A failure to build the windows: shown, and the program ends.
    ShowException(platform, nullptr, std::current_exception());
  }
  return 0;
}

}  // namespace zorvalin
