/*
 * Builds the program's windows on a temporary store and gives them the input a user would.
 * Create() makes the windows from the paths and holidays set before it; Start() also shows the
 * main window and runs events until it has settled. ModalPlatform blocks in a nested event loop,
 * so a test queues its steps in whileOpen before it triggers the modal call. The free functions
 * send input events or read back what is drawn.
 */
#include "tests/ui/UiTestSupport.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSpontaneKeyEvent>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWheelEvent>

namespace zorvalin::test {

void ModalPlatform::ShowMessage(QWidget* parent, const QString& text) {
  RecordingPlatform::ShowMessage(parent, text);
  RunBox();
}

void ModalPlatform::ShowError(QWidget* parent, const QString& text) {
  RecordingPlatform::ShowError(parent, text);
  RunBox();
}

void ModalPlatform::ShowModal(QDialog& dialog) {
  ++modalDialogsShown;
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  // Queued for the loop below, so the action finds the dialog already open.
  QTimer::singleShot(0, &loop, [this] { RunNextAction(); });
  // A test that never closes the dialog fails instead of hanging.
  QTimer::singleShot(10000, &dialog, &QDialog::reject);
  loop.exec();
}

void ModalPlatform::RunBox() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [this, &loop] {
    RunNextAction();
    loop.quit();
  });
  loop.exec();
}

void ModalPlatform::RunNextAction() {
  // With no action left a box closes at once, while a dialog stays open until something else
  // closes it or the time limit does.
  if (whileOpen.empty()) return;
  // Taken off the queue before it runs, because an action may open a further modal window: with A
  // and B queued, a box opened by A runs B.
  const std::function<void()> action = std::move(whileOpen.front());
  whileOpen.pop_front();
  action();
}

namespace {

// A store of the test's own: a file in its temporary folder; on Windows, where the store is the
// registry, a key of its own below HKEY_CURRENT_USER\Software\ZorvalinTests, named after the
// folder so that no two tests share one.
std::string TestStorePath(const QTemporaryDir& folder, const char* name) {
#ifdef Q_OS_WIN
  return "HKEY_CURRENT_USER\\Software\\ZorvalinTests\\" + QFileInfo(folder.path()).fileName().toStdString() +
         "\\" + QString::fromLatin1(name).replace(u'/', u'\\').toStdString();
#else
  return folder.filePath(QString::fromLatin1(name) + QStringLiteral("/registry.sqlite3")).toStdString();
#endif
}

}  // namespace

// The members' order in the class matters: ownPlatform_ is set before platform refers to it, and
// folder_ exists before its path is used.
ProgramUnderTest::ProgramUnderTest()
    : ownPlatform_(std::make_unique<RecordingPlatform>()),
      platform(*ownPlatform_),
      storePath_(TestStorePath(folder_, "store")) {}

ProgramUnderTest::ProgramUnderTest(RecordingPlatform& testPlatform)
    : platform(testPlatform), storePath_(TestStorePath(folder_, "store")) {}

ProgramUnderTest::~ProgramUnderTest() {
  // The dialog may still be open when a test ends.
  if (windows_.Form2) windows_.Form2->hide();
}

// Has to come before Create(), which picks the store locations, and before StoreBases() if its
// amounts are to go through both.
void ProgramUnderTest::UseOwnStorePlace() { ownStorePath_ = TestStorePath(folder_, "home/zorvalin"); }

void ProgramUnderTest::StoreBases(std::int32_t divorceBase, std::int32_t personalityBase) {
  Store().WriteBases(divorceBase, personalityBase);
}

FirstActivationWatch::FirstActivationWatch(TForm1& window) {
  // The step holds its own share of the flag, so it can still run after the watch is gone.
  window.AfterFirstActivation([seen = seen_] { *seen = true; });
}

void ProgramUnderTest::Create() {
  const StoreLocations stores =
      ownStorePath_.empty() ? StoreLocations(storePath_) : StoreLocations(storePath_, ownStorePath_);
  windows_ = CreateProgramWindows(platform, stores, holidays);
  // Attached before the window is shown, or the first activation could pass unseen.
  activation_.emplace(*windows_.Form1);
}

bool ProgramUnderTest::Start() {
  Create();
  windows_.Form1->show();
  windows_.Form1->activateWindow();
  // Started: the first activation has run, and the window, once painted, has
  // asked whether the banner page is there and, unless the test holds the
  // answer, has had it (and made its banner browser when it answered).
  return QTest::qWaitFor(
      [this] {
        return Activated() && platform.bannerChecks > 0 &&
               (platform.holdBannerCheck || platform.bannerCheckAnswered);
      },
      5000);
}

bool MakeStoreUnwritable(const std::string& storePath) {
  const QString storeFolder = QFileInfo(QString::fromStdString(storePath)).path();
  if (QFileInfo::exists(storeFolder) && !QDir(storeFolder).removeRecursively()) return false;
  // An empty file under the folder's name makes opening any path below it fail. What the folder
  // held is gone by now.
  QFile blocker(storeFolder);
  if (!blocker.open(QIODevice::WriteOnly)) return false;
  blocker.close();
  return true;
}

QString StoreError(const ProgramUnderTest& program, const char* message) {
  return QString::fromUtf8(message) + u'\n' + QString::fromStdString(program.StorePath());
}

QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

void TypeKeys(QWidget* widget, const QString& text) {
  // toLatin1() gives 0 for a character outside Latin-1, so such text has to go through Paste().
  for (const QChar key : text) QTest::keyClick(widget, key.toLatin1());
}

void ReplaceText(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  // Handlers see each step: in a plain edit holding 5, typing 12 reports "", "1" and "12".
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
  // Moving the view's current index only highlights the item; Return makes it the list's choice.
  QTest::keyClick(list->view(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the close-up arrives after the pick
}

void TurnWheelOver(QWidget* widget, int notches) {
  const QPointF centre = QRectF(widget->rect()).center();
  // Qt counts 120 to a notch, negative towards the user: 2 notches give -240.
  QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  // Not sendEvent(), which would clear the spontaneous mark again.
  QApplication::instance()->notify(widget, &wheel);
}

int DarkestLevelOfShownItem(QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = false;
  option.subControls = QStyle::SC_All;
  // Only the text field is measured, since the frame and the arrow may be darker than the text.
  const QRect field =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  const QImage drawn = list->grab().toImage();
  int darkest = 255;
  for (int y = field.top(); y <= field.bottom(); ++y) {
    for (int x = field.left(); x <= field.right(); ++x) darkest = qMin(darkest, qGray(drawn.pixel(x, y)));
  }
  return darkest;
}

// The window must have been shown before, as windowHandle() is null until there is a native
// window.
void ClickThroughWindow(QWidget* target) {
  QWidget* window = target->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    target->mapTo(window, target->rect().center()));
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

void RebuildNativeWindow(QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  QWidget holder;
  window.setParent(&holder);
  // Taken back before holder goes out of scope and deletes its children. setParent() hides the
  // window and resets its flags, hence the saved flags and the show().
  window.setParent(nullptr, flags);
  window.show();
}

}  // namespace zorvalin::test
