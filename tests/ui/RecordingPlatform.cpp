/*
 * Stands in for the desktop in tests: each call is recorded in fields a test can read, and answers
 * come from fields it sets beforehand. Only the banner check spans several calls: CheckBannerPage
 * keeps the callback and AnswerBannerCheck delivers it, from a timer or when called directly.
 */
#include "tests/ui/RecordingPlatform.h"

#include <QPrinter>

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace zorvalin {

void RecordingPlatform::ShowMessage(QWidget*, const QString& text) { messages.append(text); }

void RecordingPlatform::ShowError(QWidget*, const QString& text) { errors.append(text); }

// show returns at once where exec would block, so the test can go on to drive the dialog. Modality
// has to be set before the dialog is visible to take effect.
void RecordingPlatform::ShowModal(QDialog& dialog) {
  ++modalDialogsShown;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
}

void RecordingPlatform::CopyToClipboard(const QString& text) { clipboard.append(text); }

bool RecordingPlatform::OpenAddress(const QUrl& address) {
  addresses.push_back(address);
  return true;
}

bool RecordingPlatform::StartCalculator() {
  ++calculatorsStarted;
  return calculatorAvailable;
}

QString RecordingPlatform::AskSavePath(QWidget*, const QString&, const QString& suggested, const QString&,
                                       const QString&) {
  savePathSuggestions.append(suggested);
  return savePathAnswer;
}

bool RecordingPlatform::Confirm(QWidget*, const QString& question) {
  questions.append(question);
  return confirmAnswer;
}

// Without a printedPdfPath the preview is only counted and paint never runs; with one, paint draws
// into a PDF at that path.
void RecordingPlatform::PrintWithPreview(QWidget*, const std::function<void(QPrinter& printer)>& paint) {
  ++printPreviewsShown;
  if (printedPdfPath.isEmpty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printedPdfPath);
  paint(printer);
}

void RecordingPlatform::CheckBannerPage(QObject* context, const QUrl& address,
                                        std::function<void(bool answered)> onAnswer) {
  ++bannerChecks;
  checkedBannerAddress = address;
  bannerCheckContext_ = context;
  onBannerCheckAnswer_ = std::move(onAnswer);
  // When held, the callback waits until AnswerBannerCheck is called. Otherwise bannerPageAnswers
  // is read when the timer fires, not now.
  if (holdBannerCheck) return;
  // Like the real check, the answer never comes inside the call.
  QTimer::singleShot(0, context, [this] { AnswerBannerCheck(bannerPageAnswers); });
}

void RecordingPlatform::AnswerBannerCheck(bool answered) {
  if (bannerCheckContext_.isNull() || !onBannerCheckAnswer_) return;
  // Emptied before the call, so a second answer does nothing and a check started inside the
  // callback keeps its own.
  const auto onAnswer = std::exchange(onBannerCheckAnswer_, nullptr);
  onAnswer(answered);
  // Set last, so whoever waits for it finds the callback's work done.
  bannerCheckAnswered = true;
}

QWidget* RecordingPlatform::CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                                std::function<void()> onNavigateError) {
  ++bannerBrowsersRequested;
  // The request is already counted here, but the address, handler and browser fields keep their
  // earlier values.
  if (!browserModuleInstalled) return nullptr;
  bannerAddress = address;
  bannerNavigateError = std::move(onNavigateError);
  bannerBrowser = new QWidget(parent);
  return bannerBrowser;
}

}  // namespace zorvalin
