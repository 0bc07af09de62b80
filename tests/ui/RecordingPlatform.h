#pragma once
// A Platform that records what the windows ask of it, for tests and
// benchmarks. A modal dialog is opened without a nested loop, so the test can
// go on driving it.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/Platform.h"

namespace zorvalin {

class RecordingPlatform : public Platform {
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
  std::optional<QSize> SavedWindowSize() override { return savedWindowSize; }
  void SaveWindowSize(QSize size) override { savedWindowSize = size; }

  std::optional<QSize> savedWindowSize;  // what the program would find kept
  QStringList messages;                  // ShowMessage texts, in order
  QStringList errors;                    // error display texts, in order
  QStringList clipboard;                 // copied texts, in order
  std::vector<QUrl> addresses;           // opened addresses
  int modalDialogsShown = 0;

  // The file dialog: each question is recorded, and answered with
  // savePathAnswer (empty: the user cancels).
  QStringList savePathSuggestions;
  QString savePathAnswer;
  // Confirm's questions, in order, and the answer each gets.
  QStringList questions;
  bool confirmAnswer = false;

  // The print preview: counted, and its page drawn as a PDF into
  // printedPdfPath when a test gives one (nothing is drawn otherwise).
  int printPreviewsShown = 0;
  QString printedPdfPath;
  int calculatorsStarted = 0;
  bool calculatorAvailable = true;  // what StartCalculator reports

  // The banner's check: answered on the next pass of the event loop with
  // bannerPageAnswers, or, with holdBannerCheck, only when a test calls
  // AnswerBannerCheck().
  bool bannerPageAnswers = true;
  bool holdBannerCheck = false;
  int bannerChecks = 0;
  bool bannerCheckAnswered = false;  // the window has had its answer
  QUrl checkedBannerAddress;
  void AnswerBannerCheck(bool answered);

  // The banner's browser: no real one; a plain widget stands in for it when
  // the module is installed, and a test reports a failed navigation by calling
  // FailBannerNavigation(), after which the widget deletes itself, as the
  // module's browser does.
  bool browserModuleInstalled = true;
  int bannerBrowsersRequested = 0;
  QUrl bannerAddress;
  std::function<void()> bannerNavigateError;
  QPointer<QWidget> bannerBrowser;
  void FailBannerNavigation() {
    if (bannerNavigateError) bannerNavigateError();
    if (bannerBrowser != nullptr) bannerBrowser->deleteLater();
  }

 private:
  QPointer<QObject> bannerCheckContext_;
  std::function<void(bool answered)> onBannerCheckAnswer_;
};

}  // namespace zorvalin
