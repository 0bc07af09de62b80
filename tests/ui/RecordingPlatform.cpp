#include "tests/ui/RecordingPlatform.h"

#include <QDialog>
#include <QWidget>

namespace zorvalin {

void RecordingPlatform::ShowMessage(QWidget*, const QString& text) { messages.append(text); }

void RecordingPlatform::ShowError(QWidget*, const QString& text) { errors.append(text); }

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

QWidget* RecordingPlatform::CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                               std::function<void()> onNavigateError) {
  bannerAddress = address;
  bannerNavigateError = std::move(onNavigateError);
  return new QWidget(parent);
}

}  // namespace zorvalin
