#include "tests/ui/UiTestSupport.h"

#include <QAbstractItemView>
#include <QClipboard>

namespace zorvalin::testing {

ProgramUnderTest::ProgramUnderTest()
    : storePath_(folder_.filePath(QStringLiteral("store/registry.sqlite3")).toStdString()) {}

ProgramUnderTest::~ProgramUnderTest() {
  // The dialog may still be open when a test ends.
  if (windows_.Form2) windows_.Form2->hide();
}

void ProgramUnderTest::StoreBases(std::int32_t divorceBase, std::int32_t personalityBase) {
  Store().WriteBases(divorceBase, personalityBase);
}

bool ProgramUnderTest::Start() {
  windows_ = CreateProgramWindows(platform, storePath_);
  windows_.Form1->show();
  windows_.Form1->activateWindow();
  // Started: the first activation has run, and the window, once painted, has
  // asked whether the banner page is there and, unless the test holds the
  // answer, has had it (and made its banner browser when it answered).
  return QTest::qWaitFor(
      [this] {
        return windows_.Form1->HasActivated() && platform.bannerChecks > 0 &&
               (platform.holdBannerCheck || platform.bannerCheckAnswered);
      },
      5000);
}

void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar key : text) QTest::keyClick(widget, key.toLatin1());
}

void ReplaceText(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeKeys(edit, text);
}

void Paste(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->selectAll();
  edit->paste();
}

void ChooseItem(QComboBox* list, int index) {
  list->showPopup();
  list->view()->setCurrentIndex(list->model()->index(index, 0));
  QTest::keyClick(list->view(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the close-up arrives after the pick
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace zorvalin::testing
