// A sheet exported onto a disk that fills up is written whole or not at all:
// on small filesystems of the test's own (tmpfs, mounted in a mount namespace
// of this process), at sizes around the sheet's, either the whole PDF is there
// or the message says 磁盘空间不足, the earlier file of that name is as it was
// and no temporary file is left. Where no mount namespace may be made, the
// test is skipped and says why.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "interest/InterestCalculation.h"
#include "interest/InterestSheet.h"
#include "interest/RateSources.h"
#include "text/Cp936.h"
#include "ui/Program.h"
#include "ui/SheetFile.h"

using namespace zorvalin;

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Sheet ALongSheet() {
  static const LoadedRates rates = LoadRates({});
  InterestRequest request;
  request.principal = Cp936FromUtf8("1234567.89");
  request.multiplier = Cp936FromUtf8("1.3");
  request.from = std::chrono::sys_days{std::chrono::year{2020} / 1 / 1};
  request.to = std::chrono::sys_days{std::chrono::year{2023} / 1 / 1};
  const InterestOutcome outcome = ComputeInterest(request, rates.tables);
  return InterestSheet(
      request, outcome.result,
      {Cp936FromUtf8("2026年12月17日"), Cp936FromUtf8("Zorvalin"), Cp936FromUtf8("人民币壹元整")});
}

}  // namespace

class SheetFileFullDiskTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void writtenWholeOrNotAtAll();
};

void SheetFileFullDiskTest::writtenWholeOrNotAtAll() {
  QTemporaryDir root;
  QVERIFY(root.isValid());
  const QByteArray old("an earlier sheet\n");
  int failed = 0;
  int written = 0;
  for (const int kib : {4, 8, 16, 24, 32, 36, 40, 44, 48, 56, 64, 96, 128}) {
    const QString folder = root.filePath(QString::number(kib));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    QVERIFY2(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0,
             std::strerror(errno));
    const QString path = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    earlier.close();

    const QString problem = WriteSheetPdf(ALongSheet(), path);
    const QByteArray now = Contents(path);
    if (problem.isEmpty()) {
      ++written;
      QVERIFY2(now.startsWith("%PDF-") && now.trimmed().endsWith("%%EOF"), qPrintable(QString::number(kib)));
    } else {
      ++failed;
      QCOMPARE(problem, QString::fromUtf8("磁盘空间不足"));
      QCOMPARE(now, old);
    }
    // Nothing but the one file, whatever happened.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("sheet.pdf")});
    QVERIFY(umount(QFile::encodeName(folder).constData()) == 0);
  }
  // The sizes lie on both sides of the sheet's.
  QVERIFY(failed > 0);
  QVERIFY(written > 0);
}

int main(int argc, char** argv) {
  // A mount namespace of this process alone, made before any thread starts,
  // so that the test's filesystems are seen by nothing else.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::printf("SKIP: no mount namespace may be made here (%s); the full-disk test did not run\n",
                std::strerror(errno));
    return 77;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  zorvalin::SetUpApplication();
  SheetFileFullDiskTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SheetFileFullDiskTest.moc"
