#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#ifdef ZORVALIN_WITH_WEBENGINE
#include <QWebEngineView>
#endif

namespace zorvalin {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.exec();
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

QWidget* QtPlatform::CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                        std::function<void()> onNavigateError) {
#ifdef ZORVALIN_WITH_WEBENGINE
  auto* view = new QWebEngineView(parent);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  QObject::connect(view, &QWebEngineView::loadFinished, view,
                   [onNavigateError = std::move(onNavigateError)](bool ok) {
                     if (!ok) onNavigateError();
                   });
  view->load(address);
  return view;
#else
  Q_UNUSED(parent);
  Q_UNUSED(address);
  Q_UNUSED(onNavigateError);
  return nullptr;
#endif
}

}  // namespace zorvalin
