#pragma once
// The platform seam: everything the windows do outside themselves. The program
// uses QtPlatform; the window tests and benchmarks use RecordingPlatform,
// which records instead of showing, so nothing ever blocks on a modal box.

#include <functional>

#include <optional>

#include <QSize>
#include <QString>
#include <QUrl>

class QDialog;
class QObject;
class QPrinter;
class QWidget;

namespace zorvalin {

class Platform {
 public:
  virtual ~Platform() = default;

  // A message box captioned "Zorvalin" with the text, one OK button, no icon.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;

  // The error display: captioned "Zorvalin", error icon, one OK button.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;

  // Shows the dialog modally; the caller goes on when it has closed.
  virtual void ShowModal(QDialog& dialog) = 0;

  virtual void CopyToClipboard(const QString& text) = 0;

  // Opens a fixed address in the user's web browser. Returns false on failure.
  virtual bool OpenAddress(const QUrl& address) = 0;

  // Starts a new desktop calculator. Returns false when none could be started.
  virtual bool StartCalculator() = 0;

  // Asks where a file is to be saved, suggesting a path; the file filter is
  // as Qt's file dialogs take it ("PDF (*.pdf)"). A name typed without the
  // default suffix ("pdf") gets it in the dialog, which asks before replacing
  // that file. Empty when the user cancels.
  virtual QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested,
                              const QString& filter, const QString& defaultSuffix) = 0;

  // A question captioned "Zorvalin" with 是 and 否, 否 the default; true for 是.
  virtual bool Confirm(QWidget* parent, const QString& question) = 0;

  // Shows a preview of a printed page, from which the user prints through the
  // print dialog. paint draws the page on the printer it is given, for the
  // preview and for printing alike. Returns when the preview has closed.
  virtual void PrintWithPreview(QWidget* parent, const std::function<void(QPrinter& printer)>& paint) = 0;

  // Asks the banner address whether its page is there, without waiting:
  // onAnswer runs once, later, on this thread, unless the context has gone by
  // then. A browser is worth starting only for a page that answered.
  virtual void CheckBannerPage(QObject* context, const QUrl& address,
                               std::function<void(bool answered)> onAnswer) = 0;

  // Creates the banner's browser inside the parent, navigating to the address
  // and never to another scheme, host or port. The first navigation that
  // fails or leads elsewhere runs onNavigateError, once, and the browser then
  // deletes itself. Returns nullptr when no browser can be had, and the
  // banner then shows its picture.
  virtual QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                       std::function<void()> onNavigateError) = 0;

  // The main window's size as the user left it, kept per user; nullopt when
  // none was kept or it cannot be read.
  virtual std::optional<QSize> SavedWindowSize() = 0;
  virtual void SaveWindowSize(QSize size) = 0;
};

// The application title: the caption of every message box.
inline const QString kApplicationTitle = QStringLiteral("Zorvalin");

}  // namespace zorvalin
