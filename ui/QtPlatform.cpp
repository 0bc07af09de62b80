#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "ui/BannerProbe.h"
#include "ui/BrowserModuleLoader.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zorvalin {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

// Whether the banner may have a browser at all. Chromium cannot sandbox a
// process that runs as root, and a page fetched over plain http must never
// run script unsandboxed in a root process: as root the banner keeps its
// picture, and not even the probe is sent.
bool BannerBrowserAllowed() {
#ifndef ZORVALIN_WITH_WEBENGINE
  return false;  // no module is built
#elif defined(Q_OS_UNIX)
  return geteuid() != 0;
#else
  return true;
#endif
}

}  // namespace

void QtPlatform::ShowMessage(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::NoIcon, text);
}

void QtPlatform::ShowError(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Critical, text);
}

void QtPlatform::ShowModal(QDialog& dialog) { dialog.exec(); }

void QtPlatform::CopyToClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

bool QtPlatform::OpenAddress(const QUrl& address) { return QDesktopServices::openUrl(address); }

bool QtPlatform::StartCalculator() {
#ifdef Q_OS_WIN
  return QProcess::startDetached(QStringLiteral("C:\\WINDOWS\\system32\\calc.exe"), {});
#else
  // The first desktop calculator found on the PATH; fixed names only, no shell.
  static const char* const kCalculators[] = {"gnome-calculator", "kcalc",         "galculator",
                                             "mate-calc",        "qalculate-gtk", "xcalc"};
  for (const char* name : kCalculators) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!program.isEmpty()) return QProcess::startDetached(program, {});
  }
  return false;
#endif
}

void QtPlatform::CheckBannerPage(QObject* context, const QUrl& address,
                                 std::function<void(bool answered)> onAnswer) {
  if (!BannerBrowserAllowed()) {
    QTimer::singleShot(0, context, [onAnswer = std::move(onAnswer)] { onAnswer(false); });
    return;
  }
  auto* probe = new BannerProbe(address, BannerProbe::kTimeout, context);
  QObject::connect(probe, &BannerProbe::finished, context,
                   [probe, onAnswer = std::move(onAnswer)](bool answered) {
                     probe->deleteLater();  // with it goes its network access
                     onAnswer(answered);
                   });
  probe->Start();
}

QWidget* QtPlatform::CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                        std::function<void()> onNavigateError) {
  if (!BannerBrowserAllowed()) return nullptr;
  BannerBrowserFactory* module = LoadBrowserModule(BrowserModuleFolders(QCoreApplication::applicationDirPath()));
  if (module == nullptr) return nullptr;
  return module->CreateBannerBrowser(parent, address, std::move(onNavigateError));
}

}  // namespace zorvalin
