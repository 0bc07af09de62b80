// The banner's browser module: found where the program looks for it in the
// build tree, and a missing or broken module is no module. Loading is all
// that happens here; no browser is made.

#include <QFile>

#include "tests/ui/UiTestSupport.h"
#include "ui/BrowserModuleLoader.h"

using namespace zorvalin;

class BrowserModuleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void foundBesideTheProgram();
  void missingOrBrokenModule();
};

void BrowserModuleTest::foundBesideTheProgram() {
#ifdef ZORVALIN_WITH_WEBENGINE
  const QStringList folders = BrowserModuleFolders(QStringLiteral(ZORVALIN_PROGRAM_DIR));
  QVERIFY(folders.size() >= 1);
  QVERIFY(QFile::exists(folders[0] + u'/' + BrowserModuleFile()));
  QVERIFY(LoadBrowserModule(folders) != nullptr);
  // A second load is the same module.
  QCOMPARE(LoadBrowserModule(folders), LoadBrowserModule(folders));
#else
  QSKIP("built without the browser module");
#endif
}

void BrowserModuleTest::missingOrBrokenModule() {
  QTemporaryDir empty;
  QTemporaryDir broken;
  QFile notAModule(broken.filePath(BrowserModuleFile()));
  QVERIFY(notAModule.open(QIODevice::WriteOnly));
  notAModule.write("not a shared object");
  notAModule.close();
  QCOMPARE(LoadBrowserModule({empty.path(), broken.path()}), nullptr);
}

ZORVALIN_UI_TEST_MAIN(BrowserModuleTest)
#include "BrowserModuleTest.moc"
