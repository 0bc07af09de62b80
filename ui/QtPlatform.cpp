#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

namespace zorvalin {
namespace {

class MessageBox : public QMessageBox {
 public:
  MessageBox(QWidget* parent, Icon icon, const QString& text)
      : QMessageBox(icon, kApplicationTitle, text, Ok, parent), stayAbove_(*this, parent) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box to its text, centred on the parent
    // Centred on the screen instead, before it is mapped.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }

 private:
  StayAbove stayAbove_;
};

}  // namespace

StayAbove::StayAbove(QWidget& window, QWidget* owner)
    : window_(window), owner_(owner != nullptr ? owner->window() : nullptr) {
  if (owner_ == nullptr) return;
  window_.installEventFilter(this);
  owner_->installEventFilter(this);
}

bool StayAbove::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) {
    NameTransientParent();  // before the window is mapped
  } else if (watched == owner_ && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) {
    // Once the owner's new native window has been mapped.
    QMetaObject::invokeMethod(this, &StayAbove::Restack, Qt::QueuedConnection);
  }
  return false;
}

void StayAbove::NameTransientParent() {
  QWindow* handle = window_.windowHandle();
  if (handle != nullptr && owner_ != nullptr) handle->setTransientParent(owner_->windowHandle());
}

void StayAbove::Restack() {
  if (!window_.isVisible()) return;
  NameTransientParent();
  window_.raise();
}

std::unique_ptr<QMessageBox> NewMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  return std::make_unique<MessageBox>(parent, icon, text);
}

void QtPlatform::ShowMessage(QWidget* parent, const QString& text) {
  NewMessageBox(parent, QMessageBox::NoIcon, text)->exec();
}

void QtPlatform::ShowError(QWidget* parent, const QString& text) {
  NewMessageBox(parent, QMessageBox::Critical, text)->exec();
}

void QtPlatform::ShowModal(QDialog& dialog) {
  // A dialog without a parent widget belongs to the window it is opened from.
  StayAbove stayAbove(
      dialog, dialog.parentWidget() != nullptr ? dialog.parentWidget() : QApplication::activeWindow());
  dialog.exec();
}

void QtPlatform::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool QtPlatform::OpenAddress(const QUrl& address) { return QDesktopServices::openUrl(address); }

QString QtPlatform::AskSavePath(QWidget* parent, const QString& caption, const QString& suggested,
                                const QString& filter, const QString& defaultSuffix) {
  // The dialog adds the suffix itself, so that the file it asks about
  // replacing is the file that will be written.
  QFileDialog dialog(parent, caption, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtPlatform::Confirm(QWidget* parent, const QString& question) {
  const std::unique_ptr<QMessageBox> box = NewMessageBox(parent, QMessageBox::Question, question);
  box->setStandardButtons(QMessageBox::NoButton);
  QPushButton* yes = box->addButton(QString::fromUtf8("是"), QMessageBox::YesRole);
  QPushButton* no = box->addButton(QString::fromUtf8("否"), QMessageBox::NoRole);
  box->setDefaultButton(no);
  box->setEscapeButton(no);
  box->exec();
  return box->clickedButton() == yes;
}

void QtPlatform::PrintWithPreview(QWidget* parent, const std::function<void(QPrinter& printer)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(kApplicationTitle);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  preview.exec();
}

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

namespace {

// ~/.config/zorvalin/window.ini (%APPDATA%\zorvalin\window.ini on Windows):
// only the window's size, apart from the amounts' store.
std::unique_ptr<QSettings> WindowSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zorvalin"),
                                     QStringLiteral("window"));
}

}  // namespace

std::optional<QSize> QtPlatform::SavedWindowSize() {
  const std::unique_ptr<QSettings> settings = WindowSettings();
  const QSize size = settings->value(QStringLiteral("size")).toSize();
  if (settings->status() != QSettings::NoError || !size.isValid()) return std::nullopt;
  return size;
}

void QtPlatform::SaveWindowSize(QSize size) {
  const std::unique_ptr<QSettings> settings = WindowSettings();
  settings->setValue(QStringLiteral("size"), size);
  settings->sync();  // a file that cannot be written keeps the size it had
}

}  // namespace zorvalin
