#pragma once
// The program's own Platform: Qt message boxes, the system clipboard, the
// desktop's web browser and calculator, the banner's probe and browser module.

#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "ui/Platform.h"

namespace zorvalin {

class QtPlatform : public Platform {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowModal(QDialog& dialog) override;
  void CopyToClipboard(const QString& text) override;
  bool OpenAddress(const QUrl& address) override;
  bool StartCalculator() override;
  QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested,
                      const QString& filter, const QString& defaultSuffix) override;
  bool Confirm(QWidget* parent, const QString& question) override;
  void PrintWithPreview(QWidget* parent, const std::function<void(QPrinter& printer)>& paint) override;
  void CheckBannerPage(QObject* context, const QUrl& address,
                       std::function<void(bool answered)> onAnswer) override;
  QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                               std::function<void()> onNavigateError) override;
  std::optional<QSize> SavedWindowSize() override;
  void SaveWindowSize(QSize size) override;
};

// Keeps a modal window above the window it was opened from, while it lives.
// A window manager stacks a transient window above its parent; without one
// (a bare X server) nothing does, and the main window is mapped anew, above
// every other window, when Qt rebuilds its native window (as it does when a
// view that draws through OpenGL first draws into it). So whenever the owner's native
// window changes, the modal window names it as its transient parent again and
// raises itself.
class StayAbove : public QObject {
 public:
  StayAbove(QWidget& window, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NameTransientParent();
  void Restack();

  QWidget& window_;
  QPointer<QWidget> owner_;
};

// The message box that ShowMessage and ShowError show, not yet shown:
// captioned "Zorvalin", one OK button, centred on the screen, above its parent.
std::unique_ptr<QMessageBox> NewMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

}  // namespace zorvalin
